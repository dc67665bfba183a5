#include "engine/backend/Renderer.h"

#include "engine/backend/Pictures.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {
namespace {

/// How many texture pixels fall on one screen pixel, in the direction in which they are fewest.
float shrinkage(const Texture& texture, std::span<const Vertex> corners, const Transform& toPixels) {
    const Size pixels = texture.size() * texture.scale();
    const auto along = [&](const Vertex& from, const Vertex& to) {
        const Vec2 share = to.uv - from.uv;
        return Vec2(share.x * pixels.width, share.y * pixels.height).length() /
               std::max(toPixels.direction(to.position - from.position).length(), 1e-3f);
    };
    return std::min(along(corners[0], corners[1]), along(corners[1], corners[2]));
}

SDL_Vertex halfway(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto middle = [](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    return {middle(a.position, b.position), a.color, middle(a.tex_coord, b.tex_coord)};
}

/// SDL's software renderer halves the long edges of a textured triangle, at points that move with the corners.
constexpr float kLongestEdge = 400, kFarOffScreen = 1e5f;

bool hasLongEdge(std::span<const Vertex> corners, const Transform& toPixels) {
    for (const Vertex& a : corners) {
        for (const Vertex& b : corners) {
            if ((toPixels(a.position) - toPixels(b.position)).length() > kLongestEdge)
                return true;
        }
    }
    return false;
}

Uint32 outputFormat(SDL_Renderer* renderer) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(renderer))
        format = SDL_GetWindowPixelFormat(window);
    return format;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : mRenderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        mIsSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        mName = info.name;
    }
}

Transform Renderer::toPixels(Size design, const SDL_Rect& viewport) {
    const Size pixels(viewport.w, viewport.h);
    return {{pixels.width / design.width, 0}, {0, -pixels.height / design.height}, {0, pixels.height}};
}

void Renderer::begin() {
    std::erase_if(mUploads, [](const auto& upload) { return upload.first.expired(); });
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, kOpaque);
    SDL_RenderSetClipRect(sdl(), nullptr);
    mOutputFormat = outputFormat(sdl());
}

void Renderer::draw(const DrawList& list, Size design, const SDL_Rect& viewport, std::size_t polygons) {
    begin();
    SDL_RenderClear(sdl());
    SDL_RenderSetViewport(sdl(), &viewport);
    const Transform transform = toPixels(design, viewport);
    std::size_t index = 0;
    list.forEachPolygon([&](const Material& material, auto corners) {
        if (index++ < polygons)
            append(material, corners, transform);
    });
    flush();
}

void Renderer::redraw(const DrawList& list, Size design, const SDL_Rect& viewport, std::span<const PixelBox> regions,
                      const Backdrop& backdrop) {
    begin();
    SDL_RenderSetViewport(sdl(), &viewport);
    const Transform transform = toPixels(design, viewport);
    const PixelBox screen{0, 0, viewport.w, viewport.h};
    std::vector<PixelBox> bounds;
    list.forEachPolygon([&](const Material&, std::span<const Vertex> corners) {
        bounds.push_back(bounds.size() < backdrop.polygons ? PixelBox() : pixelBounds(corners, transform, screen));
    });
    for (const PixelBox& region : regions) {
        const SDL_Rect clip{region.left, region.top, region.right - region.left, region.bottom - region.top};
        SDL_RenderSetClipRect(sdl(), &clip);
        if (backdrop.picture) {
            const SDL_Rect from{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
            SDL_RenderCopy(sdl(), backdrop.picture, &from, &clip);
        } else {
            // A clear ignores the clip, so the background is filled instead.
            SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(sdl(), &clip);
        }
        auto polygonBounds = bounds.begin();
        list.forEachPolygon([&](const Material& material, auto corners) {
            if ((polygonBounds++)->intersects(region))
                append(material, corners, transform);
        });
        flush();
    }
    SDL_RenderSetClipRect(sdl(), nullptr);
}

DrawList Renderer::seen(const DrawList& list, Size design, const SDL_Rect& viewport) {
    const Transform transform = toPixels(design, viewport);
    DrawList seen;
    std::vector<Vertex> pixels;
    list.forEachPolygon([&](const Material& material, std::span<const Vertex> corners) {
        // The software renderer fills a textured triangle between corners cut to whole pixels, with texels of the
        // copy for its level. A triangle that it cuts in pieces, a fill, and every corner that another renderer
        // fills, keep their corners as they are.
        const bool whole = !mIsSoftware || !material.texture || hasLongEdge(corners, transform);
        const int level = material.texture ? levelFor(material, corners, transform) : 0;
        pixels.clear();
        for (const Vertex& corner : corners) {
            Vec2 at = transform(corner.position);
            if (!whole && std::abs(at.x) < kFarOffScreen && std::abs(at.y) < kFarOffScreen)
                at = {std::trunc(at.x), std::trunc(at.y)};
            // The level is kept beside the texture coordinates, which lie between 0 and 1.
            pixels.push_back({at, corner.color, corner.uv + Vec2(static_cast<float>(2 * level), 0)});
        }
        seen.addPolygon(material, pixels);
    });
    return seen;
}

int Renderer::levelFor(const Material& material, std::span<const Vertex> corners, const Transform& toPixels) {
    constexpr float kMostShrinkage = 2.9f;
    int level = 0;
    float shrunk = material.texture ? shrinkage(*material.texture, corners, toPixels) : 1;
    for (; shrunk > kMostShrinkage && level + 1 < kLevelCount; shrunk /= 2)
        ++level;
    return level;
}

void Renderer::append(const Material& material, std::span<const Vertex> corners, const Transform& toPixels) {
    State state{&material, levelFor(material, corners, toPixels)};
    state.covers = covers(material, state.level, corners);
    if (state != mState) {
        flush();
        mState = state;
    }

    const int first = static_cast<int>(mVertices.size());
    for (const Vertex& corner : corners) {
        const Vec2 at = toPixels(corner.position);
        const Color color = corner.color;
        mVertices.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {corner.uv.x, corner.uv.y}});
    }
    const std::size_t earlier = mIndices.size();
    for (int i = 2; i < std::ssize(corners); ++i) {
        if (mIsSoftware && material.texture)
            appendInPieces({first, first + i - 1, first + i});
        else
            mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
    }
    // The software renderer fills two triangles in a row that make an upright rectangle as one, which may differ at
    // the edges. Mesa's software rasterizer looks for rectangles in each six corners of a draw, and draws none of three
    // triangles whose last lies on one row when they are not the rectangle that it expects. An empty triangle keeps
    // polygons apart, so that each is filled alike whatever is drawn beside it: after every plain fill for the one,
    // and after an odd number of triangles for the other.
    const bool isOdd = (mIndices.size() - earlier) % 6 != 0;
    if (mIsSoftware ? !material.texture : isOdd)
        mIndices.insert(mIndices.end(), {first, first, first});
}

/// The software renderer fills a blended triangle into a picture of its own first and blends that on; one that needs no
/// blending, of a picture in the output's format, it fills straight onto the output, which is the same pixels.
bool Renderer::covers(const Material& material, int level, std::span<const Vertex> corners) {
    if (!mIsSoftware || !material.texture || material.blend != Blend::Normal ||
        !std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color == Color(); }))
        return false;
    const Upload* uploaded = upload(material.texture, level);
    return uploaded && uploaded->isOpaque && mOutputFormat == kScreenFormat;
}

/// SDL's software renderer overflows on a large triangle of a large picture, so long edges are halved for it.
void Renderer::appendInPieces(std::array<int, 3> triangle) {
    const auto firstEdge = [&] {
        const SDL_FPoint from = mVertices[triangle[0]].position, to = mVertices[triangle[1]].position;
        return Vec2(to.x - from.x, to.y - from.y).length();
    };
    for (int turn = 0; turn < 3; ++turn, std::rotate(triangle.begin(), triangle.begin() + 1, triangle.end())) {
        if (const float length = firstEdge(); length > kLongestEdge && length < kFarOffScreen) {
            const auto [a, b, c] = triangle;
            const int middle = static_cast<int>(mVertices.size());
            mVertices.push_back(halfway(mVertices[a], mVertices[b]));
            appendInPieces({c, a, middle});
            appendInPieces({b, c, middle});
            return;
        }
    }
    // It also takes two triangles in a row for an upright picture when they are a quarter-turned one. An empty
    // triangle keeps them apart.
    const auto [a, b, c] = triangle;
    mIndices.insert(mIndices.end(), {a, b, c, a, a, a});
}

void Renderer::flush() {
    if (const Material* material = std::exchange(mState.material, nullptr)) {
        const SDL_BlendMode blend = mState.covers                        ? SDL_BLENDMODE_NONE
                                    : material->blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                                                         : SDL_BLENDMODE_BLEND;
        const Upload* uploaded = material->texture ? upload(material->texture, mState.level) : nullptr;
        SDL_Texture* texture = uploaded ? uploaded->texture.get() : nullptr;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderDrawBlendMode(sdl(), blend);
        if (texture || !material->texture) {
            SDL_RenderGeometry(sdl(), texture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                               static_cast<int>(mIndices.size()));
        }
    }
    mVertices.clear();
    mIndices.clear();
}

const Renderer::Upload* Renderer::upload(const Ref<Texture>& texture, int level) {
    auto& uploaded = mUploads[texture][level];
    if (!uploaded) {
        Bitmap bitmap = texture->paint();
        for (int i = 0; i < level; ++i)
            bitmap = halved(bitmap);
        bleedEdges(bitmap);
        const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == kOpaque; });
        const Uint32 format = isOpaque && mIsSoftware ? kScreenFormat : kPixelFormat;
        const int pitch = bitmap.width * static_cast<int>(sizeof(Color));
        if (format != kPixelFormat) {
            std::vector<Color> converted(bitmap.pixels.size());
            SDL_ConvertPixels(bitmap.width, bitmap.height, kPixelFormat, bitmap.pixels.data(), pitch, format,
                              converted.data(), pitch);
            bitmap.pixels = std::move(converted);
        }
        uploaded.emplace(Upload{Handle<SDL_Texture, SDL_DestroyTexture>(SDL_CreateTexture(
                                    sdl(), format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)),
                                isOpaque});
        SDL_UpdateTexture(uploaded->texture.get(), nullptr, bitmap.pixels.data(), pitch);
        SDL_SetTextureScaleMode(uploaded->texture.get(), SDL_ScaleModeLinear);
    }
    return uploaded->texture ? &*uploaded : nullptr;
}

} // namespace engine::backend
