#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Runs the current `Application` in a real window. The thread that opens it becomes the engine thread.
class Runtime {
public:
    struct Options {
        std::string title;
        /// The phone screen that the game is told it has, in pixels.
        Size frame;
        /// Told after the application's own hook: false on going to the background, true on coming back.
        std::function<void(bool active)> onActiveChanged;
        /// Called once, when the first frame is on the screen.
        std::function<void()> onFirstFrame;
    };

    /// Opens the window and, if there is one, the sound device, and calls the start-up hook.
    /// On failure gives null and says why in `problem`.
    [[nodiscard]] static std::unique_ptr<Runtime> open(Options options, std::string& problem);

    virtual ~Runtime() = default;

    /// One turn of the frame loop: input, time, drawing if anything changed, and the wait for the next frame.
    /// Sleeps while the loop is stopped. False once the window has been closed or the stage has ended. Signals are left
    /// to the host.
    virtual bool step() = 0;

    /// The name of the renderer in use.
    [[nodiscard]] virtual std::string rendererName() const = 0;
};

} // namespace engine
