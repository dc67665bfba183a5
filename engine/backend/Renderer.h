#pragma once

#include "engine/backend/Sdl.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace engine::backend {

/// Fills a draw list's polygons with an SDL renderer, and keeps the textures that it has uploaded for that.
class Renderer {
public:
    /// Takes over the SDL renderer.
    explicit Renderer(SDL_Renderer* renderer);

    [[nodiscard]] SDL_Renderer* sdl() const { return mRenderer.get(); }
    [[nodiscard]] bool isSoftware() const { return mIsSoftware; }
    /// The SDL driver's.
    [[nodiscard]] std::string_view name() const { return mName; }

    /// A picture of the output's size with a list's first polygons drawn on it whole, as `draw` draws them.
    struct Backdrop {
        SDL_Texture* picture = nullptr;
        std::size_t polygons = 0;
    };

    /// Draws the area of `design` units into `viewport`, which is in pixels, and black around it: the list's first
    /// `polygons`, or all of it.
    void draw(const DrawList& list, Size design, const SDL_Rect& viewport, std::size_t polygons = SIZE_MAX);
    /// Draws only inside `regions`, which count from the viewport's corner, over what the output holds. What the
    /// backdrop shows is copied from it rather than drawn again.
    void redraw(const DrawList& list, Size design, const SDL_Rect& viewport, std::span<const PixelBox> regions,
                const Backdrop& backdrop);
    /// The list as this renderer fills it, in pixels of the viewport: two polygons that are the same in it paint the
    /// same pixels. For comparing frames only.
    [[nodiscard]] DrawList seen(const DrawList& list, Size design, const SDL_Rect& viewport);
    /// How design units become pixels of a viewport, from its top left corner.
    [[nodiscard]] static Transform toPixels(Size design, const SDL_Rect& viewport);
    /// For when the device has lost them.
    void forgetTextures() { mUploads.clear(); }

private:
    /// SDL filters between neighbouring pixels only, so a picture drawn much smaller is taken from a halved copy.
    static constexpr int kLevelCount = 4;
    struct Upload {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        /// Every pixel is opaque; the software renderer then holds it in the format of the screen.
        bool isOpaque = false;
    };
    using Levels = std::array<std::optional<Upload>, kLevelCount>;

    struct State {
        const Material* material = nullptr;
        int level = 0;
        /// An opaque picture in an opaque ink covers what lies under it, so it needs no blending.
        bool covers = false;

        friend bool operator==(const State&, const State&) = default;
    };

    void begin();
    [[nodiscard]] static int levelFor(const Material& material, std::span<const Vertex> corners,
                                      const Transform& toPixels);
    void append(const Material& material, std::span<const Vertex> corners, const Transform& toPixels);
    [[nodiscard]] bool covers(const Material& material, int level, std::span<const Vertex> corners);
    void appendInPieces(std::array<int, 3> triangle);
    void flush();
    const Upload* upload(const Ref<Texture>& texture, int level);

    Handle<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
    std::map<std::weak_ptr<Texture>, Levels, std::owner_less<>> mUploads;
    bool mIsSoftware = false;
    std::string_view mName;
    /// The format of the pixels drawn on, or unknown.
    Uint32 mOutputFormat = SDL_PIXELFORMAT_UNKNOWN;
    State mState;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

} // namespace engine::backend
