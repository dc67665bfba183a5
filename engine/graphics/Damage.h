// Which parts of the screen a new frame has to redraw, found by comparing it with the frame that is shown.
#pragma once

#include "engine/graphics/DrawList.h"

#include <cstddef>
#include <optional>

namespace engine {

/// Whole pixels from the top left corner of the screen: `left <= x < right` and `top <= y < bottom`.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] long area() const { return empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    [[nodiscard]] bool intersects(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    [[nodiscard]] PixelBox united(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Every pixel that a polygon can touch when its corners are taken to pixels by `toPixels`, with one to spare, and
/// no more than `screen`.
[[nodiscard]] PixelBox pixelBounds(std::span<const Vertex> corners, const Transform& toPixels, const PixelBox& screen);

/// The rectangles of the screen outside which two frames, drawn the same way, have the same pixels. Nothing when so
/// much differs that the new frame is better drawn whole.
///
/// A polygon that both frames have, with the same material and corners, and in the same order among such polygons,
/// paints the same pixels in both; a pixel that only such polygons touch keeps its value. So only the bounds of the
/// others, old and new, can differ.
[[nodiscard]] std::optional<std::vector<PixelBox>> findDamage(const DrawList& before, const DrawList& after,
                                                              const Transform& toPixels, const PixelBox& screen);

/// How many polygons at the start of two lists are the same, with the same material and corners.
[[nodiscard]] std::size_t sameStart(const DrawList& before, const DrawList& after);

} // namespace engine
