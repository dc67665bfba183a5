// What begins and ends: levels, the tutorial, and the game itself.

#include "game/modes/falling/WellManage.h"

#include "game/modes/common/LevelBanner.h"
#include "game/modes/falling/WellLevels.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kStampSeconds = 1;
constexpr float kBonusSeconds = 1;
constexpr float kGapClosingSeconds = 0.4f;
constexpr float kBonusClearingDelay = 0.6f;
constexpr float kDimmingPerRow = 0.03f;

} // namespace

void WellManage::LevelUpMotion() {
    announceLevel(mLevel);
    if (mIsGuide)
        guideTip(GuideTip::Opening);
    else
        showBanner();
    // This serves the opening as well as each passed level. If the player pauses during the
    // banner, releasePlay() leaves the pause alone, and the piece dealt here waits for play to go
    // on.
    run(after(style().bannerSeconds, [this] {
        releasePlay();
        startDropBox();
    }));
}

bool WellManage::levelUp() {
    if (mScore < mTarget)
        return false;
    if (mLevel >= 1)
        kz::levelUMCount(mLevel, kz::LevelPhase::Finished);
    // The level rises first, because nextTarget() answers for the level just reached. The save
    // after it finds no falling piece, so a game resumed from it deals from the queue. One call
    // passes one level at most.
    ++mLevel;
    mTarget = nextTarget();
    dataSave(true);
    scheduleGravity(falling::fallInterval(mLevel, style().gainPerLevel));

    holdPlay();
    kzMusic::playEffect("video/levelup.mp3");
    spriteShow(kLevelPassedPraise);
    run(after(kStampSeconds, [this] { LevelUpEliminate(); }));
    return true;
}

void WellManage::LevelUpEliminate() {
    // The clearing starts while this line is evaluated. Its duration only tells whether there was
    // anything to clear.
    run(after(levelUpReward(bonusRows()) > 0 ? kBonusSeconds : 0, [this] { LevelUpMotion(); }));
}

float WellManage::levelUpReward(int count) {
    const std::vector<BlockMove> moves = mWell.completeRows(count, kz::random);
    if (moves.empty())
        return 0;
    slideBlocks(moves, kGapClosingSeconds);
    // The blocks need 0.4 seconds to close the gaps, and the bursts start after 0.6, once the
    // completed rows have been seen whole.
    return rollEliminate(mWell.fullRows(), kBonusClearingDelay);
}

void WellManage::gameFiled() {
    if (mLevel >= 1)
        kz::levelUMCount(mLevel, kz::LevelPhase::Failed);
    dataSave(false);
    unschedule(kGravityKey);
    std::vector<Action> steps;
    // The dimming climbs from the floor: row 0 starts at once, row 10 after 0.3 seconds. The well
    // keeps its blocks, which Resurrection() goes on with.
    for (const Cell cell : mWell.filledCells())
        steps.push_back(after(static_cast<float>(cell.row) * kDimmingPerRow,
                              [this, cell] { setBlockLook(cell, BlockLook::Dimmed); }));
    steps.push_back(after(style().lossSeconds, [this] { mState = _GAME_STATE::Failed; }));
    run(together(std::move(steps)), kLossTag);
}

void WellManage::Resurrection() {
    // Whatever the loss has still to do belongs to a well that is no more.
    stopAction(kLossTag);
    for (const Cell cell : mWell.filledCells())
        setBlockLook(cell, BlockLook::Normal);
    // releasePlay() acts on a Busy game only, so a Failed one would never run again without this.
    // Gravity is scheduled anew below because gameFiled() removed it.
    mState = _GAME_STATE::Busy;
    // The next piece comes after the cleared rows have gone, however long the clearing takes.
    const float clearing = levelUpReward(style().reviveRows);
    run(after(std::max(style().reviveSeconds, clearing), [this] {
        releasePlay();
        scheduleGravity(falling::fallInterval(mLevel, style().gainPerLevel));
        startDropBox();
    }));
}

void WellManage::closeTutorial() {
    guideTip(GuideTip::Closing);
    // From here on spawn() and boxDropUpdate() save the game, which both skip during the tutorial.
    mIsGuide = gameData().isGuiding = false;
    gameData().dataSave();
}
