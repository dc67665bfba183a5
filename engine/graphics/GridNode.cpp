/*
 * Draws the children into a list of their own, cuts the polygons along a grid and shifts the
 * corners to show a ripple. The action stores the ripple and its share of time through bend, and
 * the next drawing reads them. Cutting comes first because only corners move, so a large uncut
 * polygon would hardly bend.
 */
#include "engine/graphics/GridNode.h"

#include "engine/graphics/Clipping.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Cuts a polygon wherever its distance along `axis` is a multiple of `step`.
std::vector<Polygon> strips(Polygon polygon, Vec2 axis, float step) {
    if (polygon.size() < 3)
        return {};
    const Rect bounds = boundsOf(polygon);
    const float least = axis.x * bounds.left() + axis.y * bounds.bottom();
    const float most = axis.x * bounds.right() + axis.y * bounds.top();
    std::vector<Polygon> pieces;
    // Starts at the first multiple beyond the near edge, so a polygon that begins on a line yields
    // no empty strip. One from 10 to 50 with a step of 20 is cut at 20 and 40.
    for (int line = static_cast<int>(std::floor(least / step)) + 1; static_cast<float>(line) * step < most; ++line) {
        const Vec2 through = axis * (static_cast<float>(line) * step);
        pieces.push_back(cutOffRight(polygon, through, through + Vec2(axis.y, -axis.x)));
    }
    pieces.push_back(std::move(polygon));
    return pieces;
}

} // namespace

void GridNode::bend(const Ripple& ripple, float share) {
    mRipple = ripple;
    mShare = share;
}

Vec2 GridNode::displaced(Vec2 point) const {
    // A wave's height shows as a smaller shift away from the centre, as it would from above.
    constexpr float kShiftPerHeight = 0.35f, kRadiansPerUnit = 0.05f, kCalmCenter = 40;
    const Vec2 outward = point - mRipple.center;
    const float depth = mRipple.radius - outward.length();
    if (depth <= 0)
        return point;
    // Falls to 0 at the rim, so the bent part meets the still one without a jump.
    const float strength = depth / mRipple.radius;
    // The phase grows with time and towards the centre, so the crests travel outwards.
    const float phase = radians(360) * mShare * static_cast<float>(mRipple.waves) + depth * kRadiansPerUnit;
    const float height = std::sin(phase) * mRipple.amplitude * strength * strength;
    // The added constant prevents a division by zero at the centre and damps the shift near it:
    // the factor is 0.5 at 40 units and 0.9 at 360.
    return point + outward * (height * kShiftPerHeight / (outward.length() + kCalmCenter));
}

void GridNode::renderContent(DrawList& list, const Pen& pen) const {
    if (mRipple.amplitude == 0) {
        Node::renderContent(list, pen);
        return;
    }
    // Taking over the use keeps a stencil's transparent polygons on this detour.
    DrawList flat(list.use());
    Node::renderContent(flat, pen);
    const Size cell{visibleSize().width / static_cast<float>(mRipple.columns),
                    visibleSize().height / static_cast<float>(mRipple.rows)};
    flat.forEachPolygon([&](const Material& material, std::span<const Vertex> corners) {
        for (Polygon& column : strips({corners.begin(), corners.end()}, {1, 0}, cell.width)) {
            for (Polygon& piece : strips(std::move(column), {0, 1}, cell.height)) {
                for (Vertex& vertex : piece)
                    vertex.position = displaced(vertex.position);
                list.addPolygon(material, piece);
            }
        }
    });
}

Tween actions::ripple(float seconds, const Ripple& shape) {
    const auto begin = [shape](Node& node) {
        return [&grid = dynamic_cast<GridNode&>(node), shape](float share) { grid.bend(shape, share); };
    };
    return {seconds, begin};
}

} // namespace engine
