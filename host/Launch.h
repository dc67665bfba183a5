#pragma once

#include <optional>
#include <span>
#include <string>

namespace host {

/// All that the launcher asks of the library: to act on the command line before Java starts.
/// Gives the exit status when that is all there is to do, and nothing when the game is ready for its activity.
[[nodiscard, gnu::visibility("default")]] std::optional<int> prepareLaunch(std::span<const std::string> arguments,
                                                                           const std::string& assetsFolder);

} // namespace host
