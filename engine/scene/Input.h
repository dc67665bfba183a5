#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

/// The one finger on the screen, in design units of the scene.
struct Touch {
    Vec2 location, previous, start;

    [[nodiscard]] Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A touch is offered to listeners from the front to the back. Those that accept it hear the rest of it.
struct TouchListener {
    /// Returns whether it accepts the touch.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    /// An accepted touch goes no further back.
    bool swallows = true;
    /// Is offered even the touches that a descendant has swallowed, as a list of buttons needs in order to scroll.
    bool watchesDescendants = false;
};

enum class Key { Back = 6 };

/// A released key goes to every listener, from the front to the back, up to the first that swallows it.
struct KeyListener {
    std::function<void(Key)> released;
    bool swallows = false;
};

} // namespace engine
