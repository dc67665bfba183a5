// What a phone gives an app besides Java: its two folders, the system log and the system properties.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zuviru::platform {

/// The read-only folder of the files shipped with the app, ending in "/". The host sets it before anything is read.
[[nodiscard]] std::string assetsFolder();
void setAssetsFolder(const std::string& folder);

/// The app's writable folder, ending in "/". Until the host sets one it is the current folder.
[[nodiscard]] std::string writableFolder();
void setWritableFolder(const std::string& folder);

/// Writes one line to the system log, which is standard error unless a sink takes its place.
void writeLog(std::string_view tag, std::string_view text);

using LogSink = std::function<void(std::string_view tag, std::string_view text)>;

/// The sink is called on the logging thread, one line at a time. An empty one restores standard error.
void setLogSink(LogSink sink);

enum class Property { Model, Manufacturer, SystemVersion };

[[nodiscard]] std::string systemProperty(Property property);

} // namespace zuviru::platform
