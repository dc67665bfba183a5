#pragma once

#include <string>

namespace host {

/// Where the desktop's conventions put the game's data. Throws a `LaunchError` when there is no home to put it in.
[[nodiscard]] std::string defaultDataFolder();

/// Makes the folder if need be, locks it until the process ends, and makes it the writable and the current folder.
/// Throws a `LaunchError` when it cannot be used, or when another game is using it.
void enterDataFolder(const std::string& folder);

} // namespace host
