#pragma once

#include <span>
#include <string_view>

namespace host {

/// A place in the game that `--open` goes straight to.
struct Screen {
    std::string_view name;
    /// Runs on the engine thread, after the preload.
    void (*open)();
};

[[nodiscard]] std::span<const Screen> screens();

/// Null when none has that name.
[[nodiscard]] const Screen* findScreen(std::string_view name);

} // namespace host
