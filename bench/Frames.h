#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Scheduler.h"

#include <chrono>

namespace bench {

/// Times every frame that passes while it lives. Everything between the starts of two counts, the draw list too.
class FrameClock {
public:
    FrameClock();

    /// Leaves out the time since the last frame, in which the player was thinking.
    void skipThinking() { mFrameStart = Clock::now(); }
    /// The seconds that this share of the frames, in percent, did not exceed.
    [[nodiscard]] double percentile(int percent = 99);

private:
    using Clock = std::chrono::steady_clock;

    std::vector<Clock::duration> mFrames;
    Clock::time_point mFrameStart = Clock::now();
    engine::DrawList mList;
    engine::Timers mTimers;
};

} // namespace bench
