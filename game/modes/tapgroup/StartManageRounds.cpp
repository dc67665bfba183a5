// The end of a round, the next level and the revive.

#include "game/modes/common/LevelBanner.h"
#include "game/modes/common/Praise.h"
#include "game/modes/common/TutorialShade.h"
#include "game/modes/tapgroup/StartManage.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

// Even an almost empty board keeps its closing lines on screen this long before the round is
// judged.
constexpr float kLeastRoundEnd = 3;

/// A line that slides in from the right, stays, and leaves to the left.
void slideThrough(Node* parent, const char* key, int number, const Placement& placement, float seconds) {
    // The slide is relative, so one action serves both ways. With the centre at 320 and a start at
    // 740 it moves by -420, to 320 and then on to -100. The pause is what remains after two
    // slides, 2.6 seconds out of 3, so `seconds` must be at least 0.4.
    constexpr float kSlide = 0.2f;
    const Action slide = moveBy(kSlide, {visibleCenter().x - placement.at->x, 0});
    Label* label = createBannerLabel(kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey(key), number));
    parent->add(label, placement)->run(sequence(slide, delay(seconds - 2 * kSlide), slide, removeSelf()));
}

void showGuideTitle(Node* parent, GuideTip tip) {
    constexpr GuideTipPace kPace{.hold = 1, .rise = 200, .fadesIn = false};
    constexpr int kTitleZ = 20;
    const Vec2 start = visibleCenter() + Vec2(tip == GuideTip::Opening ? kOpeningTipShift : 0, -150);
    showGuideTip(parent, tip, start, kPace, kTitleZ);
}

} // namespace

// Closes a round with no moves left. The cells are listed before collecting begins, because the
// bonus depends on how many were left. The bonus is added before faildJudge() runs, so it can
// still lift the score to the target.
void StartManage::chessClear() {
    const std::vector<Cell> left = colourMap.filledCellsDownward();
    const int blocksLeft = static_cast<int>(left.size()), bonus = getRetainScore(blocksLeft);
    popSoundCounter = 0;
    const float seconds = std::max(smallPeopleCollect(left), kLeastRoundEnd);
    retainScoreMotion(blocksLeft, bonus, seconds);
    if (addPoints(bonus, kMiddleCell))
        spriteShow(false);
    run(after(seconds, [this] { faildJudge(); }));
}

// Queues the pops one by one and returns at once with the time they will take. Callers use that
// time to schedule what comes next. An empty list gives 0.1 seconds.
float StartManage::smallPeopleCollect(const std::vector<Cell>& cells) {
    std::vector<Action> steps;
    for (const Cell cell : cells) {
        steps.push_back(call([this, cell] {
            // The particle needs the cell's colour, so it comes before the removal.
            addParticle(cell, colourMap.at(cell), Burst::WithFlash);
            removeBox(cell, Pop::Sounding);
        }));
        steps.push_back(delay(kPopInterval));
    }
    run(sequence(std::move(steps)));
    return 0.1f + kPopInterval * static_cast<float>(cells.size());
}

void StartManage::retainScoreMotion(int blocksLeft, int bonus, float seconds) {
    const Vec2 start{visibleSize().width + 100, bannerPlace().y + 60};
    slideThrough(this, "rewardscore", bonus, {.at = start, .z = 12}, seconds);
    slideThrough(this, "retaincandy", blocksLeft, {.at = start - Vec2(0, 100), .z = 21}, seconds);
}

// A score equal to the target passes. Failure stops here and leaves the round to Resurrection() or
// to the end of the game.
void StartManage::faildJudge() {
    if (mScore < mTarget) {
        kz::levelUMCount(mLevel, kz::LevelPhase::Failed);
        mState = _GAME_STATE::Failed;
        dataSave(false);
        mMascot->play("upset1", Playback::Loop);
        return;
    }
    kz::levelUMCount(mLevel, kz::LevelPhase::Finished);
    // Asks about the level just finished, so it has to come before the number goes up.
    if (earnsLevelGift(mLevel))
        payScene().levelWinGift({});
    mLevelLabel->setNumber(++mLevel);
    mTarget = getTargetScoreByRound(mLevel);
    // Resurrection() returns to this score, so a revive loses the points of the failed round only.
    levelStartScore = mScore;
    mMascot->perform("win");
    removeChildByTag(kStampTag);
    kzMusic::playEffect("video/NextGameRound2.mp3");
    dealNextBoard();
}

// Replays the failed level: mLevel and mTarget stay as they are, and only the score goes back. The
// state has to leave Failed before a new board is dealt.
void StartManage::Resurrection() {
    mState = _GAME_STATE::Busy;
    peopleStand();
    mScore = levelStartScore;
    dealNextBoard();
}

void StartManage::dealNextBoard() {
    LevelUpMotion();
    run(after(1, [this] { startDrop(); }));
}

// In the tutorial a title replaces the level banner: the opening one before the Lightning step,
// the closing one from there on. The gauge is emptied as well.
void StartManage::LevelUpMotion() {
    if (tutorialOn) {
        showGuideTitle(this, tutorialStep < Step::Lightning ? GuideTip::Opening : GuideTip::Closing);
        mGauge->empty();
        return;
    }
    announceLevel(mLevel);
    showLevelBanner(this, bannerPlace() - Vec2(0, 140), mLevel, mTarget, kBoardZ + 1);
}

// Stamps the praise for a passed target. After a rain it appears up at the banner's place, and at
// the end of a round just below the centre.
void StartManage::spriteShow(bool raised) {
    if (tutorialOn)
        return;
    kzMusic::playEffect("video/levelup.mp3");
    const Vec2 place = raised ? bannerPlace() : visibleCenter() - Vec2(0, 100);
    Sprite* stamp = add(createPraise(kLevelPassedPraise), {.at = place, .z = 12, .tag = kStampTag});
    stamp->setScale(0.96f);
    // The stamp shrinks to a quarter on its way to the corner and only then drops from layer 12 to
    // 8. It stays there until faildJudge() removes it by its tag.
    stamp->run(sequence(blinkThrice(0.08f), scaleTo(0.2f, 0.8f), delay(0.52f),
                        together(moveTo(0.5f, kz::posChange({102, 880})), scaleTo(0.5f, 0.25f)),
                        call([stamp] { stamp->setZOrder(8); })));
}
