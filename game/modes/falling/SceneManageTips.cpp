// Showing the landing tips, picking one, and sending the piece there.

#include "game/modes/falling/SceneManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kWalkKey = "PointMove";
constexpr float kFlightLeg = 0.02f;
constexpr float kLastStepSeconds = 1.0f / 60;
/// In the tutorial the rotate button waits for this many ticks of gravity.
constexpr int kGuideStepsToRotate = 2;

} // namespace

void SceneManage::boxDropTip() {
    mTips = LandingTips(mWell, mPiece);
    // The new tips number their ids afresh, so the old group and selection must not survive.
    mTipGroupId = 1;
    select(std::nullopt);
}

void SceneManage::PointTipRemove() {
    // A chosen tip that is still in reach stays alone on show; otherwise the group is drawn anew
    // without the withdrawn tips.
    if (mTips.withdrawOutOfReach(mPiece) && !(mSelectedTip && std::ranges::count(mTips.sorted(), *mSelectedTip) > 0))
        select(std::nullopt);
}

void SceneManage::Rotate() {
    if (!canSteer() || mTouchOnTip || (mIsGuide && mGuideStep < kGuideStepsToRotate))
        return;
    // Counts from 1 and wraps: with three groups, 2 leads to 3 and 3 to 1.
    mTipGroupId = mTipGroupId % mTips.groupCount() + 1;
    showTipWithId(mTipGroupId);
}

void SceneManage::select(std::optional<int> id) {
    mSelectedTip = id;
    if (id)
        showTipWithBox(mTips[*id]);
    else
        showTipWithId(mTipGroupId);
}

void SceneManage::showTipWithId(int groupId) {
    removeLandingMarks();
    for (const int id : mTips.group(groupId))
        addTip(mTips[id]);
}

void SceneManage::showTipWithBox(const _POINT_TIP& tip) {
    removeLandingMarks();
    addTip(tip);
}

void SceneManage::addTip(const _POINT_TIP& tip) {
    mPointTipLayer->add(createLandingMark(tip.shape, tip.angle), {.at = chessPos(tip.origin())});
}

bool SceneManage::onTouchBegan(const Touch& touch) {
    const Cell cell = positionToPos(touch.location);
    if (mIsGuide && !TutorialShade::current())
        return false;
    // Comes before the canSteer check, because the right cell releases play and the same touch can
    // then go on to pick the tip.
    if (mIsGuide)
        answerGuide(cell);
    if (!canSteer())
        return false;
    mLostTouchPos = touch.location;
    select(mTips.tipAt(mTips.group(mTipGroupId), cell));
    mTouchOnTip = mSelectedTip.has_value();
    return mTouchOnTip;
}

// A drag searches all tips in reach, not just the group on show, and takes the snuggest one that
// covers the cell. Over a cell without a tip the last choice stays; beyond the side walls it is
// dropped.
void SceneManage::onTouchMoved(const Touch& touch) {
    const Cell cell = positionToPos(touch.location);
    if (!hasPiece() || !mTouchOnTip || cell == positionToPos(mLostTouchPos))
        return;
    mLostTouchPos = touch.location;
    if (!mWell.hasColumn(cell.col))
        select(std::nullopt);
    else if (const std::optional<int> id = mTips.tipAt(mTips.sorted(), cell); id && id != mSelectedTip)
        select(id);
}

void SceneManage::onTouchEnded(const Touch& /*touch*/) {
    if (!std::exchange(mTouchOnTip, false) || !hasPiece() || !mSelectedTip)
        return;
    // Letting go while the game is paused cancels the choice instead of sending the piece.
    if (mState == _GAME_STATE::Paused)
        return select(std::nullopt);
    removeLandingMarks();
    moveBoxToId(*mSelectedTip);
}

void SceneManage::moveBoxToId(int id) {
    // land undoes this hold and the touch lock below once the piece has arrived.
    holdPlay();
    // A page that opens and closes meanwhile would let the game run.
    setTouchState(_TOUCH_STATE::Locked);
    mMovePath = mTips.path(id);
    if (mMovePath.empty()) {
        mRecentBox->run(sequence(flightTo(mTips[id], easeIn(kDropEasing)), call([this, id] { land(mTips[id]); })));
        return;
    }
    const auto walk = [this] { schedule(kWalkKey, 0, [this](float) { PointMove(); }); };
    // The path's last entry is the pose that a straight fall reaches; the piece flies there, and
    // PointMove walks the rest.
    mRecentBox->run(sequence(flightTo(mMovePath.back(), {}), call(walk)));
}

Action SceneManage::flightTo(const _POINT_TIP& pose, Easing fall) {
    // mPiece.row is read when the action is built, so the sideways leg stays at the height the
    // piece has now.
    return sequence(moveTo(kFlightLeg, chessPos({pose.col, mPiece.row})),
                    call([this, pose] { mRecentBox->setRotate(pose.angle); }),
                    moveTo(kFlightLeg, chessPos(pose.origin())).eased(fall));
}

void SceneManage::PointMove() {
    const _POINT_TIP pose = mMovePath.back();
    mMovePath.pop_back();
    // The landing pose comes out last, and only that one goes on to the closing animation and
    // land.
    if (!mMovePath.empty())
        return placePiece(pose);
    unschedule(kWalkKey);
    mRecentBox->setRotate(pose.angle);
    mRecentBox->run(moveTo(kLastStepSeconds, chessPos(pose.origin())).eased(easeIn(kDropEasing)));
    land(pose);
}

void SceneManage::land(const _POINT_TIP& tip) {
    kzMusic::playEffect(kDropSound);
    mPiece = tip;
    run(after(kLockPause, [this] {
        setTouchState(_TOUCH_STATE::Free);
        releasePlay();
        lockPiece();
    }));
}
