/*
 * Measures frames from a timer callback that also renders the draw list, so that this work counts,
 * and reads percentiles from the sorted times.
 */
#include "bench/Frames.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace bench {

FrameClock::FrameClock() {
    mTimers.schedule("frame", 0, [this](float) {
        engine::stage().render(mList);
        mFrames.push_back(Clock::now() - mFrameStart);
        mFrameStart = Clock::now();
    });
}

double FrameClock::percentile(int percent) {
    std::ranges::sort(mFrames);
    // For 200 frames and 99 percent the index is 199 * 99 / 100 = 197, the third slowest. Without
    // a single frame, at() throws.
    return std::chrono::duration<double>(mFrames.at((mFrames.size() - 1) * percent / 100)).count();
}

} // namespace bench
