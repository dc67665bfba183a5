/*
 * Under `FixedWidth` the given height is ignored: 320 wide on a 640 by 1136 frame gives 568.
 */
#include "engine/scene/View.h"

namespace engine {

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    mDesign = design;
    if (policy == ResolutionPolicy::FixedWidth)
        mDesign.height = std::ceil(mFrame.height * design.width / mFrame.width);
}

} // namespace engine
