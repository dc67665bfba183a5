/*
 * Renders the stage once into a draw list and hands that same list to two screens, so a difference
 * can come only from how each of them draws it. The pictures are fetched and searched only when
 * the screens' own comparison finds them unequal.
 */
#include "tests/support/engine/RegionCheck.h"

#include "engine/scene/Stage.h"

namespace engine::testing {

RegionCheck::RegionCheck(Size design)
    : mInRegions(std::make_unique<backend::Offscreen>(design, 1, true)),
      mWhole(std::make_unique<backend::Offscreen>(design, 1, false)) {}

RegionCheck::RegionCheck(Size design, const char* driver)
    : mInRegions(backend::Offscreen::onWindow(design, driver, true)),
      mWhole(backend::Offscreen::onWindow(design, driver, false)) {}

std::string RegionCheck::drawAndCompare() {
    DrawList list;
    stage().render(list);
    mInRegions->draw(list);
    mWhole->draw(list);
    if (mInRegions->showsTheSame(*mWhole))
        return {};
    const Bitmap kept = mInRegions->picture(), drawn = mWhole->picture();
    std::size_t first = 0, count = 0;
    for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
        // The count goes up only for differing pixels, and its old value of 0 marks the first.
        if (kept.pixels[i] != drawn.pixels[i] && count++ == 0)
            first = i;
    }
    // The pixels have the last word over the comparison above.
    if (count == 0)
        return {};
    const auto rgb = [](Color color) {
        return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
    };
    // Pixels run row by row: in a picture 10 wide, index 23 is at (3, 2).
    const auto x = static_cast<int>(first) % kept.width, y = static_cast<int>(first) / kept.width;
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(x) + ", " + std::to_string(y) +
           ") from the top left: " + rgb(kept.pixels[first]) + " kept, " + rgb(drawn.pixels[first]) + " drawn whole";
}

} // namespace engine::testing
