/*
 * Collects convex polygons for drawing as flat vertices, one corner count per polygon and runs of
 * equal material. Sprites and fills are moved through the pen and tinted on entry, and every
 * accepted polygon ends in endPolygon, which keeps the three vectors in step. Reading back walks
 * them in parallel, so none may change alone.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {

void DrawList::addPolygon(const Material& material, std::span<const Vertex> corners) {
    if (corners.size() < 3)
        return;
    mVertices.insert(mVertices.end(), corners.begin(), corners.end());
    endPolygon(material.texture, material.blend, corners.size());
}

void DrawList::endPolygon(const Ref<Texture>& texture, Blend blend, std::size_t cornerCount) {
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order: materials A, A, B, A give batches of 2, 1 and 1.
    if (mBatches.empty() || mBatches.back().material.texture != texture || mBatches.back().material.blend != blend)
        mBatches.push_back({{texture, blend}, 0});
    ++mBatches.back().polygonCount;
    mCornerCounts.push_back(cornerCount);
}

void DrawList::addSprite(const Pen& pen, const SpriteFrame& frame, const Rect& area, Color color, Blend blend) {
    const Color ink = color * pen.tint;
    if (!frame.texture || area.size.empty() || !shows(ink))
        return;
    const Size whole = frame.texture->size();
    // A frame from x 32 to 64 in a texture 128 wide gets shares from 0.25 to 0.5.
    const float left = frame.rect.left() / whole.width, right = frame.rect.right() / whole.width;
    // A texture counts from the top, so the frame's lesser y is its upper edge.
    const float upper = frame.rect.bottom() / whole.height, lower = frame.rect.top() / whole.height;
    const std::array<Vertex, 4> corners{{
        {pen.transform({area.left(), area.bottom()}), ink, {left, lower}},
        {pen.transform({area.right(), area.bottom()}), ink, {right, lower}},
        {pen.transform({area.right(), area.top()}), ink, {right, upper}},
        {pen.transform({area.left(), area.top()}), ink, {left, upper}},
    }};
    mVertices.insert(mVertices.end(), corners.begin(), corners.end());
    endPolygon(frame.texture, blend, corners.size());
}

void DrawList::addFill(const Pen& pen, std::span<const Vec2> convexOutline, Color color) {
    const Color ink = color * pen.tint;
    if (convexOutline.size() < 3 || !shows(ink))
        return;
    for (const Vec2 corner : convexOutline)
        mVertices.push_back({pen.transform(corner), ink, {}});
    endPolygon(nullptr, Blend::Normal, convexOutline.size());
}

void DrawList::addFill(const Pen& pen, const Rect& area, Color color) {
    addFill(pen, area.corners(), color);
}

// Adding the polygons again rebuilds the batches, so the last one counts only those taken. The
// visit still runs to the end, and a count beyond the list copies it whole.
DrawList DrawList::firstPolygons(std::size_t count) const {
    DrawList first(mUse);
    forEachPolygon([&](const Material& material, std::span<const Vertex> corners) {
        if (first.polygonCount() < count)
            first.addPolygon(material, corners);
    });
    return first;
}

void DrawList::clear() {
    mVertices.clear();
    mCornerCounts.clear();
    mBatches.clear();
}

} // namespace engine
