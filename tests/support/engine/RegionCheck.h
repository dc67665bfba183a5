#pragma once

#include "engine/backend/Offscreen.h"

#include <memory>
#include <string>

namespace engine::testing {

/// Draws each frame of the stage both on a screen that redraws only where it can differ from the frame before and
/// on one that draws it whole, one pixel to a design unit, to show that they agree.
class RegionCheck {
public:
    /// With SDL's software renderer.
    explicit RegionCheck(Size design);
    /// With the renderer of that name, on hidden windows. Not ready where there is no display or no such renderer.
    RegionCheck(Size design, const char* driver);

    [[nodiscard]] bool isReady() const { return mInRegions && mWhole; }
    /// Empty when every pixel is the same; otherwise where the first difference is, and how many there are.
    [[nodiscard]] std::string drawAndCompare();
    /// How many of the frames were drawn in regions, so that a test can tell that it compared something.
    [[nodiscard]] int framesInRegions() const { return mInRegions->framesInRegions(); }

private:
    std::unique_ptr<backend::Offscreen> mInRegions, mWhole;
};

} // namespace engine::testing
