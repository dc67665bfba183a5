#pragma once

#include "engine/backend/Renderer.h"

#include <cstdint>

namespace engine::backend {

/// Keeps the last frame's picture in a texture of the output's size, so that a new frame redraws only where its
/// pixels can differ from it. The picture is handed to the output whole each time, since what an output holds after
/// it has been shown is undefined. With the software renderer, what lies under the changes, once it has stayed the same
/// for a while, is kept in a second texture, and copied from there rather than drawn again; OpenGL's cost lies in the
/// copy to the output, and the texture would cost memory that it does not win back.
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
    /// How many frames have been drawn in regions.
    [[nodiscard]] int framesInRegions() const { return mFramesInRegions; }

private:
    /// Null when the output size has changed or no texture can be drawn on.
    SDL_Texture* picture(int width, int height);
    /// Keeps the list's first polygons in the backdrop once they have stayed the same for a while, more of them when
    /// more have, and mends it or lets it go when one of them changes.
    void followBackdrop(const DrawList& list, const DrawList& seen, bool sameWay, Size design,
                        const SDL_Rect& viewport);
    /// Redraws the backdrop where the list's first polygons differ from those that it shows, or the `same` first that
    /// have not changed; lets it go when they differ too much.
    void mendBackdrop(const DrawList& list, const DrawList& seen, std::size_t same, Size design,
                      const SDL_Rect& viewport);
    void dropBackdrop();

    Renderer& mRenderer;
    bool mRegionDrawing;
    Handle<SDL_Texture, SDL_DestroyTexture> mPicture;
    int mWidth = 0, mHeight = 0;
    /// Most of a frame that changes little is what lies under its changes, which the backdrop shows, drawn once.
    Handle<SDL_Texture, SDL_DestroyTexture> mBackdrop;
    /// The polygons that the backdrop shows, the first of the shown list, as the renderer sees them; none when it
    /// shows nothing.
    DrawList mBackdropList;
    /// How many first polygons have stayed the same through the last `mSteadyFrames` frames.
    std::size_t mSteadyStart = SIZE_MAX;
    int mSteadyFrames = 0;
    /// What the picture shows, as the renderer sees it, and how it was drawn.
    DrawList mDrawn;
    Size mDesign;
    SDL_Rect mViewport{};
    int mFramesInRegions = 0;
};

} // namespace engine::backend
