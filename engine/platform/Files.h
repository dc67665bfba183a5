#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <string>
#include <string_view>

/// The engine's files, all by way of the SDK's file utility: a name is looked up in the mounted packages first.
namespace engine::files {

bool mountPackage(const std::string& package);

[[nodiscard]] bool exists(const std::string& file);
[[nodiscard]] std::optional<std::string> read(const std::string& file);
/// A null value when the file is missing or malformed; the caller says whether that matters.
[[nodiscard]] Value readPropertyList(const std::string& file);
[[nodiscard]] Value readJson(const std::string& file);

/// Ends in "/".
[[nodiscard]] std::string writableFolder();
/// Replaces the file whole or not at all.
bool write(const std::string& path, std::string_view bytes);
bool createFolder(const std::string& path);
/// With everything in it.
bool removeFolder(const std::string& path);

} // namespace engine::files
