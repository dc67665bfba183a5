#pragma once

#include "engine/backend/Renderer.h"

namespace engine::backend {

/// Keeps the last frame's picture in a texture of the output's size, so that a new frame redraws only where its
/// pixels can differ from it. The picture is handed to the output whole each time, since what an output holds after
/// it has been shown is undefined.
class Canvas {
public:
    /// Region drawing is for the renderers that keep every pixel as it is drawn whole. Without it, each frame is drawn
    /// whole, into the picture all the same: OpenGL fills a texture with its rows in the other order than a window, and
    /// so can put an edge that runs through pixel centres on the other side of them.
    Canvas(Renderer& renderer, bool regionDrawing);

    /// Whether the settings ask for region drawing.
    [[nodiscard]] static bool isRegionDrawingOn();

    /// Draws the area of `design` units into `viewport`, in pixels of the output, with black around it.
    void draw(const DrawList& list, Size design, const SDL_Rect& viewport);
    /// Has the next frame drawn whole, for when the renderer has lost its textures or their content.
    void forget();

private:
    /// Null when the output size has changed or no texture can be drawn on.
    SDL_Texture* picture(int width, int height);

    Renderer& mRenderer;
    bool mRegionDrawing;
    Handle<SDL_Texture, SDL_DestroyTexture> mPicture;
    int mWidth = 0, mHeight = 0;
    /// What the picture shows, and how it was drawn.
    DrawList mDrawn;
    Size mDesign;
    SDL_Rect mViewport{};
};

} // namespace engine::backend
