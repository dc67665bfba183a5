#include "engine/backend/Window.h"

#include "sdk/core/Settings.h"

#include <algorithm>
#include <filesystem>

namespace engine::backend {
namespace {

/// The largest rectangle of the frame's shape in the middle of an area.
SDL_Rect fitted(Size frame, int width, int height) {
    const Size room(width, height);
    const Size size = frame * std::min(room.width / frame.width, room.height / frame.height);
    const int w = std::max(static_cast<int>(std::lround(size.width)), 1);
    const int h = std::max(static_cast<int>(std::lround(size.height)), 1);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

/// The frame pixel for pixel where the desktop has the room.
SDL_Rect openingSize(Size frame) {
    constexpr int kTitleBar = 40;
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (width <= desktop.w && height <= desktop.h))
        return {0, 0, width, height};
    return fitted(frame, desktop.w, desktop.h - kTitleBar);
}

/// Without a display SDL falls back on drivers that show nothing. They count only when asked for by name.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

/// Only the colour bits: nothing here draws with depth or a stencil, and a window must not be see-through. SDL asks for
/// a depth buffer unless told not to, which would cost a window's worth of memory for nothing.
void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// A GPU shows itself as a render node. Looking there loads no driver, which asking OpenGL would.
bool hasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    }
    return false;
}

/// The setting names a renderer over everything; otherwise SDL_RENDER_DRIVER does, and without a GPU the software
/// renderer is the one to use, since OpenGL would only rasterize on the processor too, at a greater cost.
/// False, with the reason in `problem`, for a setting that names no renderer.
bool chooseRenderer(std::string& problem) {
    const std::string named = zuviru::Settings::get(zuviru::Setting::Renderer);
    if (!named.empty() && renderDriverIndex(named.c_str()) < 0) {
        problem = "there is no renderer named '" + named + "'";
        return false;
    }
    if (!named.empty())
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, named.c_str(), SDL_HINT_OVERRIDE);
    else if (!hasGpu())
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Otherwise SDL, on X11, asks OpenGL whether it could show the window's pixels, and so loads the whole driver.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && SDL_strcasecmp(chosen, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size frame, const ContextAttributes& attributes,
                                     std::string& problem) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        problem = "there is no display to open a window on";
        return nullptr;
    }
    if (!chooseRenderer(problem))
        return nullptr;
    request(attributes);
    const SDL_Rect size = openingSize(frame);
    // Hidden until the renderer is there, since choosing one may make the window anew.
    Handle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_ShowWindow(window.get());
    return std::make_unique<Window>(std::move(window), renderer, frame);
}

void Window::present(const DrawList& list, Size design) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer.sdl(), &width, &height);
    mCanvas.draw(list, design, fitted(mFrame, width, height));
    SDL_RenderPresent(mRenderer.sdl());
}

Vec2 Window::toDesign(int x, int y, Size design) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    const SDL_Rect area = fitted(mFrame, width, height);
    const Vec2 inside(x - area.x, area.y + area.h - y);
    return {inside.x * design.width / static_cast<float>(area.w),
            inside.y * design.height / static_cast<float>(area.h)};
}

std::string Window::rendererName() const {
    return mRenderer.name().empty() ? "unknown" : std::string(mRenderer.name());
}

} // namespace engine::backend
