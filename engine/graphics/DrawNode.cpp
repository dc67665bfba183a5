/*
 * Keeps rectangles, lines and other convex shapes as outlines in the node's own space and adds
 * them as fills on drawing, when the node's colour is multiplied in.
 */
#include "engine/graphics/DrawNode.h"

#include "engine/graphics/DrawList.h"

namespace engine {

DrawNode* DrawNode::createRect(const Rect& area, Color color) {
    DrawNode* node = create();
    node->fillRect(area, color);
    return node;
}

void DrawNode::fillPolygon(std::vector<Vec2> outline, Color color) {
    mShapes.push_back({std::move(outline), color});
}

void DrawNode::fillRect(const Rect& area, Color color) {
    const auto corners = area.corners();
    fillPolygon({corners.begin(), corners.end()}, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color, float width) {
    // A length of zero would be a divisor below.
    if (from == to)
        return;
    // Square caps, so that lines meet without a notch.
    const Vec2 along = (to - from) * (width / 2 / (to - from).length());
    // A line from (0, 0) to (10, 0) of width 2 has along (1, 0) and across (0, 1), so it covers
    // (-1, -1) to (11, 1).
    const Vec2 across{-along.y, along.x};
    fillPolygon({from - along - across, to + along - across, to + along + across, from - along + across}, color);
}

void DrawNode::draw(DrawList& list, const Pen& pen) const {
    for (const Shape& shape : mShapes)
        list.addFill(pen, shape.outline, shape.color * color());
}

} // namespace engine
