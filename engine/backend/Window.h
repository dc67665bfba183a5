#pragma once

#include "engine/Application.h"
#include "engine/backend/Canvas.h"

namespace engine::backend {

/// The desktop window that stands in for a phone's screen. The frame keeps its shape in it, with black around.
class Window {
public:
    /// Null, with the reason in `problem`, when there is no display or no way to draw on it.
    [[nodiscard]] static std::unique_ptr<Window> open(const std::string& title, Size frame,
                                                      const ContextAttributes& attributes, std::string& problem);

    Window(Handle<SDL_Window, SDL_DestroyWindow> window, SDL_Renderer* renderer, Size frame)
        : mWindow(std::move(window)), mRenderer(renderer), mCanvas(mRenderer, Canvas::isRegionDrawingOn()),
          mFrame(frame) {}

    void present(const DrawList& list, Size design);
    /// Has the next frame drawn whole: the renderer has lost its textures, or what they held.
    void forgetPicture() { mCanvas.forget(); }
    /// Where a mouse position lies in the design.
    [[nodiscard]] Vec2 toDesign(int x, int y, Size design) const;

    [[nodiscard]] Renderer& renderer() { return mRenderer; }
    [[nodiscard]] std::string rendererName() const;

private:
    Handle<SDL_Window, SDL_DestroyWindow> mWindow;
    Renderer mRenderer;
    Canvas mCanvas;
    Size mFrame;
};

} // namespace engine::backend
