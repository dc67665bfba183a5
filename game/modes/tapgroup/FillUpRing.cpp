/*
 * Keeps the ring's state and applies its rules without drawing anything. Clears are counted by
 * `countClear`, and `fillStage` then checks the count, sets the multiplier and moves to the next
 * stage. The two tick methods run the time down and report what the caller has to show. A broken
 * combo takes two calls, `breakCombo` and later `endRewind`, with the picture's run back between
 * them.
 */
#include "game/modes/tapgroup/FillUpRing.h"

namespace fillup {
namespace {

constexpr float kStageShare = 0.33333334f;
constexpr int kNoCombo = -1;

} // namespace

Ring Ring::fresh(const Stages& stages, const Draw& draw) {
    Ring ring(stages, {});
    ring.drawFromStage(draw);
    ring.restartCombo();
    return ring;
}

// The result is cut to a whole number: with 10 clears to a stage, 5 in the second give 1.5 thirds,
// or 50. `popNum` must not be zero.
int Ring::percentWith(int clears) const {
    const float share = static_cast<float>(clears) / static_cast<float>(stage().popNum);
    return static_cast<int>((static_cast<float>(mState.stageIndex) + share) * kStageShare * 100);
}

bool Ring::countClear() {
    if (mState.barFull)
        return false;
    ++mState.popCount;
    return true;
}

std::optional<int> Ring::fillStage() {
    if (mState.popCount < stage().popNum || mState.barFull)
        return std::nullopt;
    // Everything is read from the stage that has filled before the index moves on.
    const int filled = mState.stageIndex;
    mDrop = Prop{filled};
    mState.multiple = stage().multiple;
    mState.multipleTime = stage().multipleTime;
    if (filled == kLastStage) {
        mState.barFull = true;
        mState.popCount = stage().popNum;
    } else {
        mState.popCount = 0;
        ++mState.stageIndex;
    }
    return filled;
}

void Ring::restartCombo() {
    mState.eliminateTime = static_cast<int>(stage().eliminateTime);
}

int Ring::breakCombo() {
    mState.multiple = 1;
    mState.multipleTime = 0;
    int clears = std::exchange(mState.popCount, 0);
    while (mState.stageIndex > 0)
        clears += mStages.at(--mState.stageIndex).popNum;
    return clears;
}

void Ring::endRewind(const Draw& draw) {
    mState.barFull = false;
    drawFromStage(draw);
}

void Ring::restart() {
    mState.stageIndex = mState.popCount = 0;
    mState.barFull = false;
}

void Ring::drawFromStage(const Draw& draw) {
    mState.stageDraw = pickSome(stage().randList, 1, draw).front();
}

Ring::Tick Ring::tickMultiplier() {
    if (mState.multipleTime <= 0) {
        const bool restarts = mState.stageIndex == kLastStage && mState.barFull;
        if (restarts)
            restart();
        mState.multiple = 1;
        return restarts ? Tick::RingRestarted : Tick::Nothing;
    }
    if (--mState.multipleTime > 0)
        return Tick::Nothing;
    mState.multiple = 1;
    return Tick::MultiplierEnded;
}

bool Ring::tickCombo() {
    // The test comes first so that the count stops at -1, and the break is reported once, on the
    // step from 0 to -1.
    return mState.eliminateTime >= 0 && --mState.eliminateTime == kNoCombo;
}

} // namespace fillup
