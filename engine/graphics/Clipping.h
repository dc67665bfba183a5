#pragma once

#include "engine/graphics/DrawList.h"

/// Cutting convex polygons, which is all that clipping, progress and the ripple need.
namespace engine {

using Polygon = std::vector<Vertex>;

/// Keeps what lies to the left of the line from `from` to `to` in `polygon`, and gives the rest.
Polygon cutOffRight(Polygon& polygon, Vec2 from, Vec2 to);

/// Adds to `target` the parts of `content` that some polygon of `stencil` covers.
void addInside(DrawList& target, const DrawList& content, const DrawList& stencil);
/// Adds to `target` the parts of `content` that no polygon of `stencil` covers.
void addOutside(DrawList& target, const DrawList& content, const DrawList& stencil);

[[nodiscard]] Rect boundsOf(std::span<const Vertex> corners);

} // namespace engine
