// The pages that the in-game scene lays over a paused or finished game.

#include "game/scenes/GameScene.h"

#include "game/modes/levelmap/tgLevelManager.h"
#include "game/pages/PageParts.h"
#include "game/pages/PausePage.h"
#include "game/scenes/ModeTable.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using zuviru::ad::ADManager;

namespace {

constexpr int kCountdownSeconds = 20;
constexpr float kFailPageRetry = 0.1f;
constexpr float kPollDelayAfterRestart = 0.2f;
constexpr int kSettleZ = 2;
constexpr float kSettleButtonsBelowCentre = 130;
constexpr float kWinButtonsLift = 115;

void closePageAd() {
    Logic::closeAd(Logic::kPageAd);
}

void openEndPageAd() {
    const Vec2 centre = pages::screenPoint(0.5f, 0.3f);
    Logic::openOriginAd(Logic::kPageAd, 550, 250, static_cast<int>(centre.x), static_cast<int>(centre.y));
}

void leaveToMenu() {
    closePageAd();
    kz::backToMain();
}

// The result is counted for every level end, while the advert also needs the consent of
// canOpenPlaque.
void reportLevelEnd(int level, Logic::LevelEnd end) {
    const bool won = end == Logic::LevelEnd::Won;
    Logic::gameCount(level, won);
    if (Logic::canOpenPlaque(level, end))
        Logic::openAd(won ? "game_win" : "game_fail");
}

/// The way home, and the way on.
std::vector<Node*> mainButtonsOf(const Node* endPage) {
    // A layout may lack either button; dropping the nulls lets callers move what is left without
    // checks.
    std::vector<Node*> buttons = {endPage->find("Button_fhzy"), endPage->find("Button_zlyc")};
    std::erase(buttons, nullptr);
    return buttons;
}

void addVictoryScene(Node* page, Vec2 centre) {
    addTurningPicture(page, "animation/Fail/tx_hyq2.png", centre + Vec2{0, 150});
    page->add(Skeleton::create("win_Export/win.json"), {.at = centre, .z = 3})
        ->setAnimation(1, "win_loop", Playback::Loop);
    for (const char* file : {"win_Export/lizi/win1.plist", "win_Export/lizi/win2.plist"})
        page->add(Particles::create(file), {.at = centre + Vec2{0, 90}});
    page->add(Sprite::create("animation/Fail/cd_zi.png"), {.at = centre, .z = 5});
    page->add(Sprite::create("animation/Fail/gxgg.png"), {.at = centre + Vec2{0, 30}, .z = 5});
}

} // namespace

void GameScene::pausePage() {
    // The last condition also guards the call to manager()->pause() below, which needs a manager.
    if (gameData().isGuiding || kz::isPageOpen() || !manager())
        return;
    kz::clickUMCount(currentMode().pause);
    kz::LogText("pausePage");
    Logic::openAd("pause");
    manager()->pause();

    const auto resume = [this] {
        Logic::closeAd("pause_banner");
        start();
    };
    // Does not start the poll, unlike playAgain: this game was paused and had not ended.
    const auto beginAgain = [this] {
        Logic::closeAd("pause_banner");
        restart();
        gameData().restartBanner = true;
    };
    openPausePage({.resume = resume, .restart = beginAgain, .close = [this] { start(); }, .beforeAny = closePageAd});
    Logic::openOriginAd(Logic::kPageAd, 550, 340, static_cast<int>(visibleCenter().x), 380);
}

void GameScene::faildPage() {
    // Makes a repeated call harmless, whether from the retry below or from elsewhere, while the
    // page is still up.
    if (runningScene()->child(FailPage::kName))
        return;
    // A gift is on the screen. Without the page after it, the lost game would have no way out.
    if (gameData().isGuiding)
        return run(after(kFailPageRetry, [this] { faildPage(); }));

    kzMusic::stopAllEffects();
    kzMusic::playEffect("video/faild.mp3");
    ADManager::closeAd(Logic::kPageAd);
    for (BoxNode* preview : previews())
        preview->setGray();

    // mPage is a weak reference, so it turns null once the page is removed; toSettle relies on
    // that to tell whether there is still a page to take away.
    mPage = FailPage::open(
        {.diamonds = [this](FailPage*) { reviveForDiamonds(); }, .video = [this](FailPage*) { reviveForVideo(); }});
    for (const char* name : {"cha", "Button_1"})
        kz::FW(mPage->layout(), name, [this] { toSettle(); });
    startCountdown();
}

// The ring empties in the same twenty seconds that the number takes to reach 0. The direct call
// shows 20 at once, and the schedule then lowers it every second: 0 appears after 20 seconds, and
// the tick after that settles the game.
void GameScene::startCountdown() {
    const Vec2 centre = mCenter + Vec2{0, 170};
    pages::setShown(mPage->layout(), "countdown_words", true);
    addTurningPicture(mPage.get(), "animation/Fail/timer1.png", centre);

    Progress* ring =
        mPage->add(Progress::create("animation/Fail/timer2.png", Progress::Shape::Radial), {.at = centre, .z = 2});
    ring->setReversed(true);
    ring->setPercent(100);
    ring->run(progressTo(kCountdownSeconds, 0));

    mTimeLabel = mPage->add(kzAtlasLabel::createWithInt(kCountdownSeconds, "animation/Fail/jiesuan.png"),
                            {.at = centre, .z = 3, .name = "countdown"});
    mTimeLabel->setScale(0.8f);
    // An earlier countdown may have left this true, by running out or by a video, and then the
    // first update would show nothing new.
    mTimeStop = false;
    mLeftTime = kCountdownSeconds;
    leftTimeUpdate();
    schedule(kCountdownKey, 1, [this](float) { leftTimeUpdate(); });
}

void GameScene::leftTimeUpdate() {
    // The label goes with its page, so ticks that come after the page was removed end here.
    if (!mTimeLabel)
        return;
    // Undoes the fade of the previous second, which keeps the number fully visible while a video
    // holds the countdown.
    mTimeLabel->stopAllActions();
    mTimeLabel->setOpacity(kOpaque);
    if (mTimeStop)
        return;
    // mLeftTime is lowered after it is shown, so it is -1 once 0 has had its full second.
    if (mLeftTime < 0) {
        mTimeStop = true;
        return toSettle();
    }
    mTimeLabel->setNumber(mLeftTime--);
    // Slightly shorter than the one-second tick, so the fade ends before the next number appears.
    mTimeLabel->run(fadeOut(0.95f));
}

// The click is counted before payment and so includes refused ones. When payment fails, the page
// and its countdown stay, and the player can still choose the video.
void GameScene::reviveForDiamonds() {
    kz::clickUMCount(currentMode().revive);
    if (!FailPage::payForRevive())
        return Toast::makeText("diamondless")->show();
    mPage->removeFromParent();
    resurrection();
}

// Stops the count before the video is requested. The second callback lets it go on from the same
// number, since mLeftTime is not lowered in the meantime.
void GameScene::reviveForVideo() {
    kzMusic::playTap();
    mTimeStop = true;
    mPage->reviveByVideo([this] { resurrection(); }, [this] { mTimeStop = false; });
}

// Reached from the page's buttons and from the countdown. The schedule is dropped first, so that
// no later tick can settle the same game again.
void GameScene::toSettle() {
    unschedule(kCountdownKey);
    recordStartHighScore();
    kzMusic::stopAllEffects();
    if (mPage)
        mPage->removeFromParent();
    settlePage();
}

// Returns the layout, not the page around it; callers get the page as its parent and must remove
// that, or the dark cover would stay.
Layout* GameScene::openEndPage(int z, const std::string& file) {
    Layout* layout = kz::openDimmedPage({.z = z, .tag = kNoTag})->add(Layout::createFullScreen(file), 5);
    kz::FW(layout, "cha", leaveToMenu);
    kz::FW(layout, "Button_fhzy", leaveToMenu);
    return layout;
}

void GameScene::settlePage() {
    const bool isLevel = gameData().gameMode == GameMode::Levels;
    if (isLevel)
        reportLevelEnd(tgLevelManager::getInstance()->level, Logic::LevelEnd::Lost);
    else
        Logic::openAd("level_fail");

    Layout* layout = openEndPage(kSettleZ, "animation/settlelayer.csb");
    Node* page = layout->parent();
    addDefeatScene(page, mCenter, isLevel ? "animation/Fail/ggsb.png" : "animation/Fail/yxjs_Z.png");
    kz::FW(layout, "Button_zlyc", [this, page] {
        closePageAd();
        gameData().restartBanner = true;
        playAgain(page);
    });
    for (Node* button : mainButtonsOf(layout))
        button->setY(mCenter.y - kSettleButtonsBelowCentre);
    openEndPageAd();
}

void GameScene::winPage() {
    // Closes the advert left in this position before the end page opens its own there.
    ADManager::closeAd(Logic::kPageAd);
    openEndPageAd();
    const int level = tgLevelManager::getInstance()->level;
    reportLevelEnd(level, Logic::LevelEnd::Won);
    // Progress moves only when the level is the next one after the stored number. With 7 stored,
    // winning level 8 stores 8, while winning level 3 again changes nothing.
    if (level == gameData().getTgLevelPost() + 1)
        gameData().setTgLevelPost(level);

    Layout* layout = openEndPage(kz::kPageZ, "animation/winlayer.csb");
    Node* page = layout->parent();
    addVictoryScene(page, mCenter);
    kz::FW(layout, "Button_zlyc", [this, page] { playNextLevel(page); });
    for (Node* button : mainButtonsOf(layout))
        button->setY(button->position().y + kWinButtonsLift);
}

void GameScene::playNextLevel(Node* page) {
    // A reference into the shared manager, so raising it below selects the level for the new game.
    // On the last level the page and its advert stay, and only a message appears.
    int& level = tgLevelManager::getInstance()->level;
    if (level >= tgLevelManager::kLevelCount)
        return Toast::makeText("tglevelover")->show();
    closePageAd();
    ++level;
    gameData().restartBanner = true;
    playAgain(page);
}

// The page goes first, then the game is reset, and the poll begins 0.2 seconds later, so it does
// not look at the game in the same moment as the restart.
void GameScene::playAgain(Node* page) {
    page->removeFromParent();
    restart();
    startPollingIn(kPollDelayAfterRestart);
}

// The page gets its actions as callbacks. Its restart begins the poll at once, without the short
// delay of playAgain.
void GameScene::hokFaildPage() {
    const auto beginAgain = [this] {
        restart();
        startPolling();
    };
    mPage = FailPage::openAlternative({.recordScore = [this] { recordStartHighScore(); },
                                       .revive = [this] { resurrection(); },
                                       .restart = beginAgain});
}
