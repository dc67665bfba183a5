#include "engine/backend/Canvas.h"

#include "sdk/core/Settings.h"

namespace engine::backend {
namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

/// Those whose frames drawn in regions the pixel tests hold to the same frames drawn whole. OpenGL ES 2, on Mesa,
/// gives many pixels of a region a step or two of colour apart from the whole frame's; why is not known.
bool drawsRegionsAlike(const Renderer& renderer) {
    return renderer.isSoftware() || renderer.name() == "opengl";
}

} // namespace

Canvas::Canvas(Renderer& renderer, bool regionDrawing)
    : mRenderer(renderer), mRegionDrawing(regionDrawing && drawsRegionsAlike(renderer)) {}

bool Canvas::isRegionDrawingOn() {
    return zuviru::Settings::get(zuviru::Setting::RegionDrawing) == "true";
}

void Canvas::draw(const DrawList& list, Size design, const SDL_Rect& viewport) {
    SDL_Renderer* sdl = mRenderer.sdl();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    SDL_Texture* target = picture(width, height);
    if (!target || SDL_SetRenderTarget(sdl, target) != 0) {
        forget();
        mRenderer.draw(list, design, viewport);
        return;
    }

    const bool sameWay = mRegionDrawing && design == mDesign && viewport == mViewport;
    const auto regions =
        sameWay ? findDamage(mDrawn, list, Renderer::toPixels(design, viewport), {0, 0, viewport.w, viewport.h})
                : std::nullopt;
    if (regions)
        mRenderer.redraw(list, design, viewport, *regions);
    else
        mRenderer.draw(list, design, viewport);
    mDrawn = list;
    mDesign = design;
    mViewport = viewport;

    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, target, nullptr, nullptr);
}

void Canvas::forget() {
    mPicture = nullptr;
    mDrawn.clear();
    mViewport = {};
}

SDL_Texture* Canvas::picture(int width, int height) {
    if (mPicture && width == mWidth && height == mHeight)
        return mPicture.get();
    forget();
    mWidth = width;
    mHeight = height;
    // The format of a window, and of the surface that a screenshot is drawn on, so that blending rounds alike.
    mPicture.reset(SDL_CreateTexture(mRenderer.sdl(), kScreenFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (mPicture)
        SDL_SetTextureScaleMode(mPicture.get(), SDL_ScaleModeNearest);
    return mPicture.get();
}

} // namespace engine::backend
