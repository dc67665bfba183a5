// How a move ends in the games with levels, and how a level is passed and the next opened.

#include "game/modes/common/LevelBanner.h"
#include "game/modes/common/Praise.h"
#include "game/modes/drag/TrayManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kLevelPassedSeconds = 1;

} // namespace

bool TrayManage::faildJudge() {
    if (chessFailedJudge()) {
        if (mLevelSteps.countsLossAtOnce && mLevel > 0)
            kz::levelUMCount(mLevel, kz::LevelPhase::Failed);
        // A lost game is saved as over before the greying starts. The touch stays locked;
        // `playOnIn()` frees it on a revive.
        dataSave(false);
        run(after(mLevelSteps.defeatDelay, [this] { gameFaild(); }));
        return true;
    }
    // In a level-up neither step is due yet: `LevelUpMotion()` saves and frees the touch once the
    // bonus blocks are gone.
    if (!levelUp()) {
        dataSave(true);
        mTouchState = _TOUCH_STATE::Free;
    }
    return false;
}

bool TrayManage::levelUp() {
    // One level at most is passed per move, however high the score.
    if (mScore <= 0 || mScore < mTarget)
        return false;
    if (mLevel > 0)
        kz::levelUMCount(mLevel, kz::LevelPhase::Finished);
    // The target grows by 1000 from the old target, not from the score: 3000 becomes 4000 even if
    // 3400 was reached.
    mTarget = getTargetScoreByRound(++mLevel);
    if (mLevelLabel)
        mLevelLabel->setNumber(mLevel);
    if (mLevelSteps.countsWinsToday)
        ++gameData().levelWinToday;
    passLevel();
    return true;
}

void TrayManage::passLevel() {
    mTouchState = _TOUCH_STATE::Locked;
    kzMusic::playEffect("video/levelup.mp3");
    spriteShow(kLevelPassedPraise);
    run(after(kLevelPassedSeconds, [this] { LevelUpEliminate(); }));
}

void TrayManage::LevelUpMotion() {
    // The bonus has emptied cells, so a grey piece may fit again; this comes before touches are
    // allowed.
    BoxFillJudge();
    mTouchState = _TOUCH_STATE::Free;
    dataSave(true);
    announceLevel(mLevel);
    if (isInTutorial()) {
        guideTip(GuideTip::Opening);
    } else {
        const BannerSpot spot = levelBannerSpot();
        showLevelBanner(spot.parent, spot.at, mLevel, mTarget);
    }
}
