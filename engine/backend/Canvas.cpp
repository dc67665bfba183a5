#include "engine/backend/Canvas.h"

#include "sdk/core/Settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine::backend {
namespace {

/// How many frames in a row a list's first polygons stay the same before they are drawn into the backdrop: drawing it
/// costs much of a whole frame, which only pays when it is used for a while.
constexpr int kSteadyFrames = 30;

/// Those whose frames drawn in regions the pixel tests hold to the same frames drawn whole. OpenGL ES 2, on Mesa,
/// gives many pixels of a region a step or two of colour apart from the whole frame's; why is not known.
bool drawsRegionsAlike(const Renderer& renderer) {
    return renderer.isSoftware() || renderer.name() == "opengl";
}

/// A texture to draw on, in the format of a window and of the surface that a screenshot is drawn on, so that
/// blending rounds alike.
Handle<SDL_Texture, SDL_DestroyTexture> target(SDL_Renderer* renderer, int width, int height) {
    Handle<SDL_Texture, SDL_DestroyTexture> texture(
        SDL_CreateTexture(renderer, kScreenFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    }
    return texture;
}

/// Whether two lists end with the same polygon.
bool endAlike(const DrawList& a, const DrawList& b) {
    const auto last = [](const DrawList& list) {
        std::pair<const Material*, std::span<const Vertex>> polygon{};
        list.forEachPolygon([&polygon](const Material& material, std::span<const Vertex> corners) {
            polygon = {&material, corners};
        });
        return polygon;
    };
    const auto [material, corners] = last(a);
    const auto [otherMaterial, otherCorners] = last(b);
    return material && otherMaterial && *material == *otherMaterial && std::ranges::equal(corners, otherCorners);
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
    const bool sameWay = design == mDesign && SDL_RectEquals(&viewport, &mViewport);
    DrawList seen = target && mRegionDrawing ? mRenderer.seen(list, design, viewport) : DrawList();
    if (target && mRegionDrawing && mRenderer.isSoftware())
        followBackdrop(list, seen, sameWay, design, viewport);
    if (!target || SDL_SetRenderTarget(sdl, target) != 0) {
        forget();
        mRenderer.draw(list, design, viewport);
        return;
    }

    const auto regions =
        mRegionDrawing && sameWay ? findDamage(mDrawn, seen, {}, {0, 0, viewport.w, viewport.h}) : std::nullopt;
    if (regions) {
        const std::size_t under = mBackdropList.polygonCount();
        const Renderer::Backdrop backdrop{under > 0 ? mBackdrop.get() : nullptr, under};
        mRenderer.redraw(list, design, viewport, *regions, backdrop);
        ++mFramesInRegions;
    } else {
        mRenderer.draw(list, design, viewport);
    }
    mDrawn = std::move(seen);
    mDesign = design;
    mViewport = viewport;

    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, target, nullptr, nullptr);
}

void Canvas::forget() {
    mPicture = nullptr;
    mBackdrop = nullptr;
    dropBackdrop();
    mDrawn.clear();
    mViewport = {};
}

void Canvas::followBackdrop(const DrawList& list, const DrawList& seen, bool sameWay, Size design,
                            const SDL_Rect& viewport) {
    if (!sameWay)
        dropBackdrop();
    const std::size_t same = sameWay ? sameStart(mDrawn, seen) : 0;
    if (same < mBackdropList.polygonCount())
        mendBackdrop(list, seen, same, design, viewport);
    mSteadyStart = std::min(mSteadyStart, same);
    if (++mSteadyFrames < kSteadyFrames)
        return;
    const std::size_t steady = std::exchange(mSteadyStart, SIZE_MAX);
    mSteadyFrames = 0;
    if (steady <= mBackdropList.polygonCount())
        return;
    if (!mBackdrop)
        mBackdrop = target(mRenderer.sdl(), mWidth, mHeight);
    if (mBackdrop && SDL_SetRenderTarget(mRenderer.sdl(), mBackdrop.get()) == 0) {
        mRenderer.draw(list, design, viewport, steady);
        mBackdropList = seen.firstPolygons(steady);
    }
}

void Canvas::mendBackdrop(const DrawList& list, const DrawList& seen, std::size_t same, Size design,
                          const SDL_Rect& viewport) {
    // The backdrop's polygons most likely still end with the same one, moved by as many as the list has gained or
    // lost; if not, the backdrop keeps only those before the first change.
    const auto count = static_cast<std::ptrdiff_t>(mBackdropList.polygonCount() + seen.polygonCount()) -
                       static_cast<std::ptrdiff_t>(mDrawn.polygonCount());
    DrawList now = seen.firstPolygons(static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0)));
    if (!endAlike(now, mBackdropList))
        now = seen.firstPolygons(same);
    const auto regions =
        now.empty() ? std::nullopt : findDamage(mBackdropList, now, {}, {0, 0, viewport.w, viewport.h});
    if (!regions || SDL_SetRenderTarget(mRenderer.sdl(), mBackdrop.get()) != 0) {
        dropBackdrop();
        return;
    }
    mRenderer.redraw(list.firstPolygons(now.polygonCount()), design, viewport, *regions, {});
    mBackdropList = std::move(now);
}

void Canvas::dropBackdrop() {
    mBackdropList.clear();
    mSteadyStart = SIZE_MAX;
    mSteadyFrames = 0;
}

SDL_Texture* Canvas::picture(int width, int height) {
    if (mPicture && width == mWidth && height == mHeight)
        return mPicture.get();
    forget();
    mWidth = width;
    mHeight = height;
    mPicture = target(mRenderer.sdl(), width, height);
    return mPicture.get();
}

} // namespace engine::backend
