#pragma once

#include "engine/graphics/DrawList.h"

namespace engine::backend {

/// Draws a frame without a window, one pixel to a design unit.
[[nodiscard]] Bitmap screenshot(const DrawList& list, Size design);

} // namespace engine::backend
