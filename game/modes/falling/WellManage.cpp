// The road of a piece: from the queue, down the well, into the rows that it completes.

#include "game/modes/falling/WellManage.h"

#include "game/modes/falling/WellLevels.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kSpawnColumn = 5;
constexpr float kPauseAfterClearing = 0.1f;

_SHAPE_INDEX drawShape(int shapes) {
    return _SHAPE_INDEX{kz::randomBelow(shapes)};
}

} // namespace

void WellManage::run() {
    listen(TouchListener{.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    // An interval of 0 asks for a call in every frame. The check lets a frame through to the mode
    // only while the state is Running, so its timeSchedule() stands still during a banner, a pause
    // or a loss.
    schedule("timeSchedule", 0, [this](float seconds) {
        if (mState == _GAME_STATE::Running)
            timeSchedule(seconds);
    });
    scheduleGravity(falling::kFirstFallInterval);
    mState = _GAME_STATE::Running;
}

void WellManage::pauseupdate() {
    if (mState == _GAME_STATE::Paused && !kz::isPageOpen())
        start();
}

void WellManage::holdPlay() {
    if (mState == _GAME_STATE::Running)
        mState = _GAME_STATE::Busy;
}

void WellManage::releasePlay() {
    if (mState == _GAME_STATE::Busy)
        mState = _GAME_STATE::Running;
}

bool WellManage::canSteer() const {
    return mState == _GAME_STATE::Running && getTouchState() == _TOUCH_STATE::Free && hasPiece();
}

// Pending actions are stopped first, so that a spawn or a collapse still waiting cannot reach the
// emptied well. The piece goes before the clip's children, because removePiece() still needs the
// node that mRecentBox points to.
void WellManage::newGame() {
    stopAllActions();
    if (hasPiece())
        removePiece();
    mResumedPiece.reset();
    mChessClip->removeAllChildren();
    mWell = Well(style().columns, style().rows);
    mLevel = 1;
    mScore = mLineCount = 0;
    mTarget = style().firstTarget;
    initNextBox();
}

void WellManage::initNextBox() {
    mStep = 0;
    const auto& fixed = style().tutorialShapes;
    // In the tutorial the first two places take the fixed shapes, and places beyond them are drawn
    // at random.
    for (std::size_t place = 0; place < mNextBox.size(); ++place)
        mNextBox[place] = mIsGuide && place < fixed.size() ? fixed[place] : drawShape(style().firstShapes);
}

void WellManage::createNextBox() {
    mNextBox = {mNextBox[1], mNextBox[2], drawShape(style().laterShapes)};
}

void WellManage::startDropBox() {
    run(call([this] { spawn(); }));
}

void WellManage::spawn() {
    mTouchOnTip = false;
    // Taking the resumed piece out of its member makes it count for one spawn only; the next one
    // deals from the queue.
    const std::optional<_POINT_TIP> resumed = std::exchange(mResumedPiece, std::nullopt);
    // The record knows no rotation, so the piece may not fit where it was left.
    const _POINT_TIP atTop{resumed ? resumed->shape : mNextBox.front(), kAngle0, kSpawnColumn, mWell.rows() - 1};
    // A resumed piece that does not fit keeps its shape but starts from the top. If there is no
    // room there either, the game is lost before any node has been made.
    const _POINT_TIP pose = resumed && mWell.fits(*resumed) ? *resumed : atTop;
    if (!mWell.fits(pose))
        return gameFiled();

    mRecentBox = mChessClip->add(BoxNode::create(pose.shape), {.z = kBlockZ, .name = "recentbox"});
    placePiece(pose);
    // The queue moved on when the resumed piece was first dealt, and was saved like that. Moving
    // it again would skip a shape.
    if (!resumed)
        createNextBox();
    ++mStep;
    if (!onSpawned()) {
        removePiece();
        return gameFiled();
    }
    if (!mIsGuide)
        dataSave(true);
}

void WellManage::placePiece(const _POINT_TIP& pose) {
    mPiece = pose;
    mRecentBox->setRotate(pose.angle);
    mRecentBox->setPosition(chessPos(pose.origin()));
}

void WellManage::removePiece() {
    removeLandingMarks();
    std::exchange(mRecentBox, nullptr)->removeFromParent();
    mPiece.shape = kNoShape;
}

void WellManage::scheduleGravity(float interval) {
    unschedule(kGravityKey);
    schedule(kGravityKey, interval, [this](float) { boxDropUpdate(); });
}

void WellManage::boxDropUpdate() {
    if (!canSteer())
        return;
    if (boxMoveJudge(kStepDown)) {
        onFall();
        if (!mIsGuide)
            dataSave(true);
    } else if (mayLock()) {
        kzMusic::playEffect(kDropSound);
        lockPiece();
    }
}

void WellManage::lockPiece() {
    // The cell is read before boxSure() takes the piece away, since the score is shown there when
    // no row is full.
    const Cell lockCell = mPiece.origin();
    if (boxSure())
        checkChess(lockCell);
    else
        gameFiled();
}

bool WellManage::boxSure() {
    // The cells are copied first, because removePiece() resets the shape they come from. One cell
    // outside the well is enough for a loss: with 20 rows, the highest row that counts is 19.
    const std::vector<Cell> cells = mPiece.cells();
    for (const Cell cell : mWell.lock(mPiece))
        addBlock(cell);
    removePiece();
    return std::ranges::all_of(cells, [this](Cell cell) { return mWell.contains(cell); });
}

void WellManage::checkChess(Cell lockCell) {
    const std::vector<int> rows = mWell.fullRows();
    const int count = static_cast<int>(rows.size());
    const int points = falling::pointsFor(count);
    mScore += points;
    mLineCount += count;
    scoreMotion(points, rows.empty() ? lockCell : Cell{kSpawnColumn, rows.front()});
    if (rows.empty()) {
        // When levelUp() returns true, its own chain of actions deals the next piece. Dealing one
        // here as well would put two into the well.
        if (!levelUp())
            startDropBox();
        return;
    }
    if (const char* praise = praiseForLines(count)) {
        spriteShow(praise);
        playPraiseSound(praise);
    }
    // rollEliminate() starts the bursts at once and gives their duration, so the target is checked
    // only after the rows have collapsed. Until then there is no piece, and canSteer() keeps
    // gravity idle.
    run(after(rollEliminate(rows), [this] {
        if (!levelUp())
            run(after(kPauseAfterClearing, [this] { startDropBox(); }));
    }));
}
