#pragma once

#include "engine/backend/Offscreen.h"

#include <string>

namespace engine::testing {

/// Draws each frame of the stage both on a screen that redraws only where it can differ from the frame before and
/// on one that draws it whole, one pixel to a design unit, to show that they agree.
class RegionCheck {
public:
    explicit RegionCheck(Size design) : mInRegions(design, 1, true), mWhole(design, 1, false) {}

    /// Empty when every pixel is the same; otherwise where the first difference is, and how many there are.
    [[nodiscard]] std::string drawAndCompare();

private:
    backend::Offscreen mInRegions, mWhole;
};

} // namespace engine::testing
