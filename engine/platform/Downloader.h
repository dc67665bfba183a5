#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::size_t kDefaultDownloadLimit = std::size_t{32} << 20;

/// Fetches an http or https address in the background, a few at a time. `done` runs on the engine thread in a later
/// frame, with the body, or with nothing when the request failed, was not answered with 200 or passed the limit.
void download(const std::string& address, std::function<void(std::optional<std::string> body)> done,
              std::size_t byteLimit = kDefaultDownloadLimit);

} // namespace engine
