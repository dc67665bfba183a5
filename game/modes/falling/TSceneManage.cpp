/*
 * Sets up the classic well from one style table and drives its landing ghost, lock delay, score
 * pop-ups and red packet. Two schedules started in `init` do the steady work: one adds up the
 * seconds that `mayLock` compares with the delay, the other moves the ghost to where `mPiece`
 * would land. Most of the remaining methods are overrides that give `WellManage` this mode's own
 * scoring, saving and tutorial steps. The sums for levels and bonus rows come from the `falling`
 * functions, so they are not worked out here.
 */
#include "game/modes/falling/TSceneManage.h"

#include "game/modes/common/LevelBanner.h"
#include "game/modes/falling/WellLevels.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr Vec2 kPraisePlace{225, 700};
constexpr Vec2 kBannerFromPraise{0, -100};
constexpr float kGhostInterval = 0.1f;
/// Where a new ghost waits for its first move, from the well's lower edge: far off the screen.
constexpr Vec2 kOffScreen{-4389, -4169};
// Counted from the last sideways push, even a blocked one, or the last successful turn, since both
// set `mLockTime` back to 0.
constexpr float kLockDelay = 0.3f;

} // namespace

bool TSceneManage::init() {
    static constexpr Style kStyle{.columns = _tetrismodeldata::kColumns,
                                  .rows = _tetrismodeldata::kRows,
                                  .cellSize = 42,
                                  .margin = 5,
                                  .floorGap = 10,
                                  .cellPicture = "animation/main_els/pic1.png",
                                  .cellScale = 0.96f,
                                  .blockScale = 42.0f / 68,
                                  .flashScale = 1.05f,
                                  .praise = {.scale = 0.6f, .endScale = 0.5f},
                                  .firstShapes = 9,
                                  .laterShapes = 9,
                                  .tutorialShapes = {kShapeJ, kShapeT},
                                  .firstTarget = 1200,
                                  .gainPerLevel = 0.008f,
                                  .bannerSeconds = 1.7f,
                                  .lossSeconds = 0.6f,
                                  .reviveSeconds = 4,
                                  .reviveRows = 8};
    // Must be set before `initChess`, which takes it as an argument, and before any ghost is
    // placed relative to it.
    mChessOrigin = gameData().fallBasePos;
    initChess(kStyle, mChessOrigin, kz::posChange(kPraisePlace));
    addRedPacket();

    const _tetrismodeldata& record = gameData().tetrisModelData;
    openGame(&record);
    if (record.isSave)
        mLineCount = record.lines;

    schedule("specicalTime", 0, [this](float seconds) { specicalTime(seconds); });
    schedule("boxDropTip", kGhostInterval, [this](float) { boxDropTip(); });
    run();
    return true;
}

void TSceneManage::restart() {
    newGame();
    // At level 5, for example, a row takes 1.1 - 5 * 0.008 = 1.06 seconds.
    scheduleGravity(falling::fallInterval(mLevel, style().gainPerLevel));
    startDropBox();
    // A new game, which may follow a lost one: unlike a resume it leaves the end behind.
    mState = _GAME_STATE::Running;
    // Once the flag is cleared and written out, `init` no longer takes its line count from the old
    // record, unless a game is kept again.
    gameData().tetrisModelData.isSave = false;
    gameData().dataSave();
}

void TSceneManage::dataSave(bool keep) {
    _tetrismodeldata& record = gameData().tetrisModelData;
    store(record, keep);
    // Has to happen before the write below, or the file would hold the previous count. When
    // nothing is kept, the older count stays in the record.
    if (keep)
        record.lines = mLineCount;
    gameData().dataSave();
}

bool TSceneManage::onSpawned() {
    // Starts unrotated and out of sight, because `boxDropTip` gives it the piece's rotation and
    // place on its next tick.
    mGhost = mChessClip->add(createLandingMark(mPiece.shape, kAngle0),
                             {.at = mChessOrigin + kOffScreen, .z = kGhostZ, .name = "clonebox"});
    return true;
}

void TSceneManage::onFall() {
    boxDropOneLine();
    // While `guidenumber` has its first value, 2, the lesson opens on the second fallen row. Play
    // is held before the page opens, and `endGuide` releases it.
    if (mIsGuide && ++mGuideStep == guidenumber) {
        holdPlay();
        GameGuide();
    }
}

bool TSceneManage::mayLock() const {
    return mLockTime >= kLockDelay;
}

void TSceneManage::removeLandingMarks() {
    if (mGhost)
        mGhost->removeFromParent();
}

void TSceneManage::boxDropTip() {
    if (!mGhost || (!mIsGuide && mState != _GAME_STATE::Running))
        return;
    mGhost->setRotation(mRecentBox->rotation());
    if (boxMoveJudge(kStepDown))
        mGhost->setPosition(chessPos(mWell.landing(mPiece).origin()));
    else
        mGhost->setVisible(false);
}

void TSceneManage::scoreMotion(int points, Cell cell) {
    add(kzAtlasLabel::createWithInt(points, "ziti/new/txt_score.png"), {.at = chessPos(cell), .z = 15})
        ->run(sequence(moveBy(1, {0, style().cellSize}), removeSelf()));
}

int TSceneManage::getScoreByLevel(int level) {
    return falling::classicLevelPoints(level);
}

int TSceneManage::bonusRows() const {
    return falling::classicBonusRows(mWell.getChessTop());
}

void TSceneManage::showBanner() {
    mChessClip->add(createLevelLabel(mLevel), {.at = mPraisePos + kBannerFromPraise, .z = kWordsZ})
        ->run(bannerMotion(delay(1.1f)));
}

void TSceneManage::addRedPacket() {
    const Vec2 place = gameData().fallNodePos;
    const RedPacketButton::Style look{.place = place, .tipPlace = place - Vec2{0, 70}, .tipSize = 15};
    mPacket.emplace(this, look, gameData().tetrisModelData.hongbaoTime, [this] { onRedPacket(); });
    // Comes after `emplace`, because `hongbaoFlush` uses `mPacket` without checking that it holds
    // a button.
    schedule("hongbaoFlush", 1, [this](float) { hongbaoFlush(); });
}

void TSceneManage::onRedPacket() {
    if (mState != _GAME_STATE::Running || mIsGuide)
        return;
    // An early tap only shows the tip. The clock is rewound and the game paused only when the
    // packet is ready.
    if (!mPacket->isReady())
        return mPacket->showTip();
    kz::clickUMCount(kz::Click::FallingRedPacket);
    mPacket->showClock(true);
    mPacket->rewind();
    mPacket->stopBeckoning();
    payScene().prefFreeDiamond();
    pause();
}
