// The fill-up mode's clock, the end of a game and the revive.

#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kClockKey = "timeUpdate";
constexpr const char* kBadgeName = "time_num";
constexpr const char* kWarningName = "time_broke";
constexpr int kWarningZ = 9;
constexpr int kLowSeconds = 10;
constexpr int kLastSeconds = 4;
constexpr int kReviveSeconds = 10;
/// Between two steps of a game's end.
constexpr float kBeat = 0.5f;
constexpr float kExtraClearDelay = 2;

/// The badge with the seconds rides on the end of the bar.
Vec2 badgePlace(int seconds, int startTime) {
    // Multiplying before dividing keeps the whole-number result exact enough: with a start time of
    // 60, 30 seconds give 30 * 560 / 60 + 40 = 320. The start time must not be zero.
    constexpr int kBarLeft = 40, kBarLength = 560, kBarY = 878;
    return {seconds * kBarLength / startTime + kBarLeft, kBarY};
}

float barPercent(int seconds, int startTime) {
    return static_cast<float>(seconds) * 100 / static_cast<float>(startTime);
}

} // namespace

void FillUpManage::addClock() {
    Node* warning = add(Sprite::createSliced("animation/jixian/broken_red.png"),
                        {.at = Vec2{visibleCenter().x, visibleSize().height}, .z = kWarningZ, .name = kWarningName});
    warning->setSize({visibleSize().width, visibleSize().height - boardBottom});
    warning->setAnchor({0.5f, 1});
    warning->setOpacity(0);

    Node* track = hudNode->child("jdt_time");
    timeBar = track->add(Progress::create("animation/jixian/jingdutiao.png", Progress::Shape::Bar),
                         {.at = track->size().center()});
    timeBar->setPercent(barPercent(timeNumber, config.startTime));

    Node* badge = hudNode->child(kBadgeName);
    badge->setPosition(badgePlace(timeNumber, config.startTime));
    const Placement digits{.at = badge->child("seconds")->position(), .z = 2};
    timeLabel = badge->add(kzAtlasLabel::createWithInt(timeNumber, "ziti/time01.png"), digits);
    timeLabelRed = badge->add(kzAtlasLabel::createWithInt(timeNumber, "ziti/time02.png"), digits);
    // A clock that is set up with 10 seconds or fewer begins in red, without waiting for a tick.
    showSeconds(timeNumber <= kLowSeconds);
}

// Only the label about to be seen gets the number; the hidden one keeps an old value. The two must
// therefore be swapped through this method, after `timeNumber` has been set.
void FillUpManage::showSeconds(bool inRed) {
    (inRed ? timeLabelRed : timeLabel)->setNumber(timeNumber);
    timeLabel->setVisible(!inRed);
    timeLabelRed->setVisible(inRed);
    const Node* badge = hudNode->child(kBadgeName);
    badge->child("normal")->setVisible(!inRed);
    badge->child("hong")->setVisible(inRed);
}

// The target comes from `timeNumber`, so that has to change first. Stopping the bar's actions
// keeps an unfinished slide from pulling against the new one.
void FillUpManage::slideClock(float seconds) {
    timeBar->stopAllActions();
    timeBar->run(progressTo(seconds, barPercent(timeNumber, config.startTime)));
    hudNode->child(kBadgeName)->run(moveTo(seconds, badgePlace(timeNumber, config.startTime)));
}

void FillUpManage::startClock() {
    schedule(kClockKey, 1, [this](float) { timeUpdate(); });
}

// A freeze holds back the seconds only: the multiplier and the combo window go on ticking through
// it.
void FillUpManage::timeUpdate() {
    if (!clockRunning())
        return;
    tickMultiplier();
    tickCombo();
    if (freezeTime > 0)
        tickFreeze();
    else if (timeNumber > 0)
        tickClock();
}

// With 8 seconds of freeze, seven ticks only count down and the eighth starts the thaw. That tick
// takes nothing off the clock either. If there is no ice to animate, the countdown still works.
void FillUpManage::tickFreeze() {
    auto* ice = child<Skeleton>("spine_bing");
    if (--freezeTime > 0 || !ice)
        return;
    ice->clearTrack(0);
    ice->setToSetupPose();
    ice->setAnimation(1, "bing_end", Playback::Once);
    kzMusic::playEffect("video/FillUp/bingdong2.mp3");
    run(after(kBeat, [this] {
        for (const char* name : {"spine_bingdong", "spine_bing", "par_bing"})
            removeChild(name);
    }));
}

// The second is taken off before anything is drawn, so 11 turning to 10 is the first red one.
// Seconds 10 to 5 play the first sound, 4 to 0 the second. The save comes last, after
// `runOutOfTime` has changed the flags on the final second.
void FillUpManage::tickClock() {
    const bool isLow = --timeNumber <= kLowSeconds;
    if (isLow) {
        kzMusic::playEffect(timeNumber > kLastSeconds ? "video/FillUp/daoshu1.mp3" : "video/FillUp/daoshu2.mp3");
        timeSliderMotion();
    }
    slideClock(1);
    showSeconds(isLow);
    if (timeNumber == 0)
        runOutOfTime();
    dataSave();
}

void FillUpManage::timeSliderMotion() {
    child(kWarningName)->run(together(fadeIn(0.4f), sequence(delay(0.2f), fadeOut(0.4f))));
}

void FillUpManage::runOutOfTime() {
    gameData().fillIsSave = false;
    unschedule(kClockKey);
    timeUp = true;
    updateState();
    showText(TEXT::TimeUp);

    // Whether there are prop blocks is settled now, though the text appears half a second later.
    // `gameOverEliminate` looks at the board afresh when its turn comes, a second after the time
    // ran out.
    const auto announceProps = [this, hasProps = !fillup::propCells(board).empty()] {
        if (hasProps)
            showText(TEXT::PropsFire);
    };
    run(sequence(after(kBeat, announceProps), after(kBeat, [this] { gameOverEliminate(); })));
}

// One pass of a loop: `useProp8` fires a chain of prop blocks and calls back here a second later.
// The closing text and `endGame` follow once a pass finds no prop block left.
void FillUpManage::gameOverEliminate() {
    if (const Group props = fillup::propCells(board); !props.empty())
        return useProp8(props.front());
    run(sequence(after(kBeat, [this] { showText(TEXT::GameOver); }), after(kBeat, [this] { endGame(); })));
}

// The exchange uses up `preProp1`, so the extra clear happens once and a later end goes straight
// to `setOver`. When it does happen, `useProp2` calls `setOver(true)` itself after its last group.
void FillUpManage::endGame() {
    if (!std::exchange(preProp1, false))
        return setOver(true);
    gameData().dataSave();
    showText(TEXT::ExtraClear);
    run(after(kExtraClearDelay, [this] { useProp2(); }));
}

void FillUpManage::setOver(bool over) {
    mIsOver = over;
    // The end of a game closes a pause page without a word.
    mIsPaused = false;
    updateState();
}

// `timeNumber` is set before the label and the bar are refreshed, since both read it. The clock
// has to be started again because `runOutOfTime` unscheduled it. Its first tick brings 10 down to
// 9 and turns the badge red.
void FillUpManage::Resurrection() {
    kzMusic::playBackgroundMusic(kzMusic::kFillUpMusic);
    revived = true;
    timeNumber = kReviveSeconds;
    timeUp = false;
    showSeconds(false);
    slideClock(0.1f);
    setBusy(true);
    setOver(false);
    run(after(kBeat, [this] { setBusy(false); }));
    startClock();
}
