#pragma once

#include <string_view>

namespace kz {

/// Writes a message to the debug log.
void LogText(std::string_view text);

/// Appends a line to "record.txt" in the current folder, if that can be done.
void LogShow(std::string_view text);
/// The same after a stamp of minutes and seconds.
void LogShow(int seconds, std::string_view text);

} // namespace kz
