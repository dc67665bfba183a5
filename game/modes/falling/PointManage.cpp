/*
 * Walks backwards from the landing pose: boxMoveProcessOne tries the neighbouring poses, and
 * follow records each step and recurses until a sideways step or a turn reaches a pose open to the
 * sky. getPathByVecOne then rebuilds the path from the records. The state sits in one shared
 * instance, so a result must be copied before the next search.
 */
#include "game/modes/falling/PointManage.h"

#include <algorithm>

namespace {

constexpr int kMostExpansions = 30;

} // namespace

PointManage* PointManage::getInstance() {
    static PointManage instance;
    return &instance;
}

const PointManage& PointManage::pathAToB(const _POINT_TIP& curTip, const _POINT_TIP& endTip, const Well& well) {
    found = false;
    path.clear();
    mTurns = isTurnable(curTip.shape);
    mSearchCount = 0;
    mMoveRecords = {{endTip, endTip, 0}};
    boxMoveProcessOne(well, endTip, 1);
    if (found)
        getPathByVecOne();
    return *this;
}

bool PointManage::boxMoveProcessOne(const Well& well, const _POINT_TIP& pose, int depth) {
    // Running out of expansions also returns true, to unwind the whole recursion; found is still
    // false then.
    if (mSearchCount++ >= kMostExpansions)
        return true;
    for (const Cell step : {kStepLeft, kStepRight, kStepUp}) {
        if (well.canSlide(pose, step) && follow(well, {pose, pose.moved(step), depth}, step != kStepUp))
            return true;
    }
    const auto turnedBack = mTurns ? well.afterTurn(pose, -1, Well::Kick::Up) : std::nullopt;
    return turnedBack && follow(well, {pose, *turnedBack, depth}, true);
}

bool PointManage::follow(const Well& well, const BoxMovePath& step, bool mayEnd) {
    // Keeps the search from stepping left and right for ever: a pose already recorded at a smaller
    // depth is refused.
    const auto isShorter = [&](const BoxMovePath& other) { return other.to == step.to && other.depth < step.depth; };
    if (std::ranges::any_of(mMoveRecords, isShorter))
        return false;
    mMoveRecords.push_back(step);
    found = mayEnd && well.isTheTop(step.to);
    return found || boxMoveProcessOne(well, step.to, step.depth + 1);
}

void PointManage::getPathByVecOne() {
    path = {mMoveRecords.back().to};
    for (int depth = mMoveRecords.back().depth; depth > 0; --depth) {
        const auto leadsHere = [&](const BoxMovePath& step) { return step.to == path.back() && step.depth == depth; };
        path.push_back(std::ranges::find_if(mMoveRecords, leadsHere)->from);
    }
    // A last step at depth 3 gives four poses, collected from the open end, while callers expect
    // the landing pose first.
    std::ranges::reverse(path);
}
