#pragma once

namespace engine {

/// The bits that the application wants in each buffer of its drawing surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

/// The hooks through which the engine runs a game. Constructing one makes it the application of the process.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Null when there is none.
    [[nodiscard]] static Application* current();

    /// Called once, when the drawing surface is there. False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    [[nodiscard]] virtual ContextAttributes contextAttributes() const { return {}; }
};

} // namespace engine
