// Steering the piece of Classic Well: the five moves, and the gestures that stand for them.

#include "game/modes/falling/TSceneManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kDropSecondsPerRow = 0.01f;
/// A finger that strays no further makes a tap.
constexpr float kTapRadius = 5;
/// A shorter stroke downwards is a swipe, and a longer one a drag.
constexpr float kSwipeSeconds = 0.3f;

bool isSideways(Vec2 way) {
    return std::abs(way.x) >= std::abs(way.y);
}

} // namespace

void TSceneManage::MoveLeft() {
    if (takesMoves())
        moveSideways(kStepLeft);
}

void TSceneManage::MoveRight() {
    if (takesMoves() || answerGuide(kMoveRight))
        moveSideways(kStepRight);
}

void TSceneManage::MoveDown() {
    if (takesMoves() && boxMoveJudge(kStepDown))
        boxDropOneLine();
}

void TSceneManage::MoveDownDown() {
    if (takesMoves() || answerGuide(kDrop))
        hardDrop();
}

void TSceneManage::MoveRotate() {
    if ((takesMoves() && !mTouchOnTip && isTurnable(mPiece.shape)) || answerGuide(kTurn))
        boxChange();
}

void TSceneManage::moveSideways(Cell step) {
    mLockTime = 0;
    if (boxMoveJudge(step))
        placePiece(mPiece.moved(step));
}

void TSceneManage::boxChange() {
    if (const auto pose = mWell.afterTurn(mPiece, 1, Well::Kick::Down)) {
        placePiece(*pose);
        mLockTime = 0;
    }
}

void TSceneManage::hardDrop() {
    const _POINT_TIP landing = mWell.landing(mPiece);
    const auto rows = static_cast<float>(mPiece.row - landing.row);
    if (landing == std::exchange(mPiece, landing))
        return;
    removeLandingMarks();
    holdPlay();
    const auto settle = [this] {
        releasePlay();
        boxDropUpdate();
    };
    mRecentBox->run(sequence(moveTo(rows * kDropSecondsPerRow, chessPos(landing.origin())).eased(easeIn(kDropEasing)),
                             after(kLockPause, settle)));
}

bool TSceneManage::onTouchBegan(const Touch& touch) {
    if (mIsGuide) {
        if (!answerGuide(kShowPlace))
            answerGuide(kShowNext);
        return false;
    }
    // The buttons lie below the well and to its right. Everywhere else belongs to the gestures.
    const float rightWall = mChessOrigin.x + static_cast<float>(mWell.columns()) * style().cellSize / 2;
    if (!canSteer() || touch.location.x > rightWall || touch.location.y < mChessOrigin.y)
        return false;
    mLostTouchPos = touch.location;
    mTouchMoved = false;
    mTouchTime = 0;
    mTouchOnTip = true;
    return true;
}

void TSceneManage::onTouchMoved(const Touch& touch) {
    if (!hasPiece() || !mTouchOnTip)
        return;
    mTouchMoved |= (touch.location - touch.start).length() > kTapRadius;

    const Vec2 way = touch.location - mLostTouchPos;
    const bool stepsAside = isSideways(way) && std::abs(way.x) >= style().cellSize;
    const bool stepsDown = !isSideways(way) && mTouchTime >= kSwipeSeconds && way.y <= -style().cellSize / 2;
    if (!stepsAside && !stepsDown)
        return;
    mLostTouchPos = touch.location;
    if (stepsDown)
        MoveDown();
    else if (way.x > 0)
        MoveRight();
    else
        MoveLeft();
}

void TSceneManage::onTouchEnded(const Touch& touch) {
    if (!hasPiece() || !mTouchOnTip)
        return;
    const Vec2 way = touch.location - touch.start;
    const bool isSwipe = mTouchMoved && mTouchTime < kSwipeSeconds && way.y <= -style().cellSize && !isSideways(way);
    // After a swipe the piece counts as held until the next one comes, and cannot be turned any more.
    if (isSwipe && canSteer())
        return hardDrop();
    mTouchOnTip = false;
    if (!mTouchMoved)
        MoveRotate();
}
