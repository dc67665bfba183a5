/*
 * Cuts convex polygons along the polygons of a stencil and adds the pieces inside or outside them
 * to a list. Each stencil polygon becomes an anticlockwise hole, and each content polygon meets
 * the holes in turn: what falls outside one goes on to the next, and what remains is inside. Both
 * have to be convex, since an edge cuts as an endless line.
 */
#include "engine/graphics/Clipping.h"

#include <algorithm>

namespace engine {
namespace {

/// Positive to the left of the line.
float sideOf(Vec2 point, Vec2 from, Vec2 to) {
    // From (0, 0) to (1, 0), the point (0, 2) gives 2 and (0, -2) gives -2; a point on the line
    // gives 0.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// One convex shape of a stencil, with its corners anticlockwise.
struct Hole {
    std::vector<Vec2> corners;
    Rect bounds;

    [[nodiscard]] Vec2 after(std::size_t corner) const { return corners[(corner + 1) % corners.size()]; }

    // Testing the corners is enough because the hole is convex. A corner on an edge counts as
    // inside.
    [[nodiscard]] bool holds(std::span<const Vertex> polygon) const {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            for (const Vertex& vertex : polygon) {
                if (sideOf(vertex.position, corners[i], after(i)) < 0)
                    return false;
            }
        }
        return true;
    }
};

std::vector<Hole> holesOf(const DrawList& stencil) {
    std::vector<Hole> holes;
    stencil.forEachPolygon([&holes](const Material&, std::span<const Vertex> polygon) {
        Hole hole{{}, boundsOf(polygon)};
        float area = 0;
        for (const Vertex& vertex : polygon)
            hole.corners.push_back(vertex.position);
        // Adds up twice the signed area, as triangles that share corner 0. An anticlockwise unit
        // square gives 1 + 1 + 0 = 2; clockwise corners give a negative sum.
        for (std::size_t i = 1; i < polygon.size(); ++i)
            area += sideOf(hole.after(i), hole.corners[0], hole.corners[i]);
        if (area < 0)
            std::ranges::reverse(hole.corners);
        if (area != 0)
            holes.push_back(std::move(hole));
    });
    return holes;
}

/// Parts a polygon along the holes. No two pieces overlap, even where holes do.
template <typename Inside, typename Outside>
void part(std::span<const Vertex> polygon, std::span<const Hole> holes, const Inside& inside, const Outside& outside) {
    // A cut can leave nothing, a single corner or an edge, which has no area to draw.
    if (polygon.size() < 3)
        return;
    const Rect bounds = boundsOf(polygon);
    // Pieces lie within their polygon, so a hole that misses it can be dropped for them too.
    while (!holes.empty() && !holes.front().bounds.intersects(bounds))
        holes = holes.subspan(1);
    if (holes.empty()) {
        outside(polygon);
        return;
    }
    const Hole& hole = holes.front();
    if (hole.holds(polygon)) {
        inside(polygon);
        return;
    }
    Polygon rest(polygon.begin(), polygon.end());
    // Each edge cuts off what lies beyond it, and that piece has only the later holes left to
    // meet. The rest shrinks to the part inside this hole, so every area is handed out once.
    for (std::size_t i = 0; i < hole.corners.size(); ++i)
        part(cutOffRight(rest, hole.corners[i], hole.after(i)), holes.subspan(1), inside, outside);
    inside(rest);
}

void addParts(DrawList& target, const DrawList& content, const DrawList& stencil, bool keepInside) {
    const std::vector<Hole> holes = holesOf(stencil);
    content.forEachPolygon([&](const Material& material, std::span<const Vertex> polygon) {
        const auto addIf = [&](bool keep) {
            return [&target, &material, keep](std::span<const Vertex> piece) {
                if (keep)
                    target.addPolygon(material, piece);
            };
        };
        part(polygon, holes, addIf(keepInside), addIf(!keepInside));
    });
}

} // namespace

Polygon cutOffRight(Polygon& polygon, Vec2 from, Vec2 to) {
    // Without a direction sideOf is 0 for every corner, and the whole polygon would end up on both
    // sides.
    if (from == to)
        return {};
    Polygon left, right;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sideA = sideOf(a.position, from, to), sideB = sideOf(b.position, from, to);
        if (sideA >= 0)
            left.push_back(a);
        if (sideA <= 0)
            right.push_back(a);
        if ((sideA > 0 && sideB < 0) || (sideA < 0 && sideB > 0)) {
            // With sides 3 and -1 the share is 3 / 4 of the way from a to b. The signs differ, so
            // the divisor is not 0.
            const float share = sideA / (sideA - sideB);
            const Vertex crossing{mix(a.position, b.position, share), a.color, mix(a.uv, b.uv, share)};
            left.push_back(crossing);
            right.push_back(crossing);
        }
    }
    polygon = std::move(left);
    return right;
}

void addInside(DrawList& target, const DrawList& content, const DrawList& stencil) {
    addParts(target, content, stencil, true);
}

void addOutside(DrawList& target, const DrawList& content, const DrawList& stencil) {
    addParts(target, content, stencil, false);
}

Rect boundsOf(std::span<const Vertex> corners) {
    // Needs at least one corner, since the search starts from the first.
    Vec2 least = corners.front().position, most = least;
    for (const Vertex& corner : corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return Rect::between(least, most);
}

} // namespace engine
