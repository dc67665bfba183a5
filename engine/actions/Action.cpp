/*
 * Runs a tween as a function that is called with the seconds of each frame. Starting it lets
 * `begin` note the node's state, and each call then adds to the elapsed time and applies the eased
 * share. The call that reaches the end returns the unused seconds.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

class TweenRun {
public:
    TweenRun(Action::Run run, float seconds, Tween::Apply apply, Easing easing)
        : mStopped(run.stopped), mSeconds(seconds), mApply(std::move(apply)), mEasing(easing) {}

    std::optional<float> operator()(float seconds) {
        // Checked first, because a run that was stopped before it began holds an empty `mApply`.
        if (mStopped)
            return std::nullopt;
        mElapsed += seconds;
        // A tween of no length is over on its first call, so the division below never sees zero
        // seconds.
        const bool over = mElapsed + kTimeTolerance >= mSeconds;
        mApply(over ? 1 : mEasing(static_cast<float>(mElapsed / mSeconds)));
        // With 0.3 seconds to fill and frames of 0.2, the second call reaches 0.4 and gives back
        // 0.1.
        return over ? std::optional(std::max(static_cast<float>(mElapsed - mSeconds), 0.0f)) : std::nullopt;
    }

private:
    // A reference, so that a stop made after the start is seen; the flag must outlive the run.
    const bool& mStopped;
    double mSeconds, mElapsed = 0;
    Tween::Apply mApply;
    Easing mEasing;
};

} // namespace

Action::Action() : mStart([](Run) { return [](float seconds) { return std::optional(seconds); }; }) {}

Tween::Tween(float seconds, Begin begin, Easing easing)
    : Action([=](Run run) { return TweenRun(run, seconds, run.stopped ? Apply() : begin(run.node), easing); }),
      mSeconds(seconds), mBegin(std::move(begin)) {}

} // namespace engine
