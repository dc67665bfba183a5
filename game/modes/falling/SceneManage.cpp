/*
 * Plays the falling mode in which tapped tips replace steering, by overriding steps of
 * WellManage's turn. A timer only marks that a row is due; startDropBox raises it before the next
 * piece. onSpawned then works out the landing tips, and onFall lets the piece hang for a while,
 * lowers it and withdraws the tips it can no longer reach.
 */
#include "game/modes/falling/SceneManage.h"

#include "game/modes/common/BlockEffects.h"
#include "game/modes/common/LevelBanner.h"
#include "game/modes/falling/WellLevels.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kWaitKey = "timeUpdate";
/// A new piece hangs at the top for this long, to give the player a look at its tips.
constexpr int kSecondsToLook = 2;
constexpr float kRiseSeconds = 0.5f;
constexpr float kPointsScale = 0.9f;
constexpr Vec2 kBannerFromPraise{0, -140};
constexpr Vec2 kGoalFromLevel{0, -50};

} // namespace

bool SceneManage::init() {
    static constexpr Style kStyle{.columns = _tetrisdata::kColumns,
                                  .rows = _tetrisdata::kRows,
                                  .cellSize = 58,
                                  .margin = 0,
                                  .floorGap = 0,
                                  .cellPicture = "animation/Start2/fk_back.png",
                                  .cellScale = 1,
                                  .blockScale = 0.88f,
                                  .flashScale = 1.4f,
                                  .praise = {.blink = 0.03f, .hold = 0.2f, .fade = 0.1f},
                                  .firstShapes = 7,
                                  .laterShapes = 10,
                                  .tutorialShapes = {kShapeCorner, kShapeSquare},
                                  .firstTarget = 300,
                                  .gainPerLevel = 0.02f,
                                  .bannerSeconds = 1.1f,
                                  .lossSeconds = 0.42f,
                                  .reviveSeconds = 2,
                                  .reviveRows = 4};
    const auto bottom = static_cast<float>(gameData().bannerHeight);
    // The last point is raised by half the banner's height, to the middle of the space left above
    // the banner.
    initChess(kStyle, {visibleCenter().x, bottom}, visibleCenter() + Vec2{0, bottom / 2});
    openGame(record());
    mPointTipLayer = mChessClip->add(Layer::create(), {.z = kGhostZ, .name = "pointtiplayer"});
    return true;
}

_tetrisdata* SceneManage::record() {
    return gameData().controlType == GameData::kTapToPlace ? &gameData().tetrisData : nullptr;
}

void SceneManage::dataSave(bool keep) {
    // The tutorial overrules keep to false; the game data is written either way.
    if (_tetrisdata* saved = record())
        store(*saved, keep && !mIsGuide);
    gameData().dataSave();
}

void SceneManage::timeSchedule(float seconds) {
    mRiseTime += seconds;
    if (mRiseTime < falling::riseInterval(mLevel))
        return;
    // This is a flag, not a count: two intervals that pass during one piece still raise only one
    // row.
    mRiseFlag = true;
    mRiseTime = 0;
}

void SceneManage::startDropBox() {
    if (!std::exchange(mRiseFlag, false))
        return WellManage::startDropBox();
    const auto moves = mWell.raise(kz::random);
    if (!moves)
        return gameFiled();
    slideBlocks(*moves, kRiseSeconds);
    // The new piece starts only when the raised blocks have finished their slide.
    run(after(kRiseSeconds, [this] { WellManage::startDropBox(); }));
}

bool SceneManage::onSpawned() {
    mDropWait = 0;
    // The timer starts afresh so that the seconds count from this piece.
    unschedule(kWaitKey);
    schedule(kWaitKey, 1, [this](float) { ++mDropWait; });
    boxDropTip();
    return !mTips.empty();
}

void SceneManage::onFall() {
    if (mDropWait >= kSecondsToLook || mIsGuide)
        boxDropOneLine();
    // Comes after the drop, so that the tips are judged from the piece's new row.
    PointTipRemove();
    // answerGuide sets the step back to 0, so the next lesson opens on the first tick after an
    // answer.
    if (mIsGuide && mGuideStep++ == 0) {
        holdPlay();
        GameGuide();
    }
}

void SceneManage::scoreMotion(int points, Cell cell) {
    // They start to the left of the cell, as far as the screen allows.
    const float width = kzAtlasLabel::createWithInt(points, "ziti/new/txt_score.png")->size().width;
    const Vec2 start = chessPos(cell) - Vec2{width, 20};
    // With a width of 100 and the cell at x = 120, the start would be 20; it becomes 50.
    flyPoints(this, {std::max(start.x, width / 2), start.y}, points, kPointsScale);
}

int SceneManage::getScoreByLevel(int level) const {
    return falling::tapTarget(level, mTarget);
}

int SceneManage::bonusRows() const {
    return falling::tapBonusRows(mLevel, mWell.getChessTop());
}

void SceneManage::showBanner() {
    const Vec2 start = mPraisePos + kBannerFromPraise;
    mChessClip->add(createLevelLabel(mLevel), {.at = start, .z = kWordsZ})->run(bannerMotion(delay(0.5f)));
    Node* goal = mChessClip->add(createGoalLabel(mTarget), {.at = start + kGoalFromLevel, .z = kWordsZ});
    goal->setAnchor({0.5f, 1});
    // These parts add up to 0.5 seconds, the same as the level label's delay, so the two banners
    // stay in step.
    goal->run(bannerMotion(sequence(delay(0.1f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), delay(0.2f))));
}
