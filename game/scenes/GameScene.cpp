/*
 * Hosts one game: it builds the display, adds the current mode's manager under a fixed name, and
 * polls that manager ten times a second for its numbers and its outcome. When a poll finds the
 * game lost or won, polling stops and the page for that outcome opens after a short delay. A
 * revive hands play back to the same manager and resumes polling, while a restart records the
 * score and replaces the manager. The score and the time are shared through gScore and gTime.
 */
#include "game/scenes/GameScene.h"

#include "game/leaderboard/RankScene.h"
#include "game/pages/PausePage.h"
#include "game/scenes/ModeScreens.h"
#include "game/scenes/ModeTable.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kPollKey = "dateUpdate";
constexpr float kPollInterval = 0.1f;
constexpr float kTextureSweepInterval = 3;
constexpr float kEntryAdDelay = 1;
constexpr float kEndPageDelay = 0.5f;
constexpr float kPollDelayAfterRevive = 1;
constexpr float kPageCentreY = 720;
constexpr int kFirstManagerZ = 4;
constexpr int kLaterManagerZ = 1;
/// With less time left, a fill-up game cannot be paused.
constexpr int kLastSecondsToPause = 2;

/// Star popping is played to the menu's music.
void playStarMusic() {
    if (gameData().gameMode == GameMode::Stars)
        kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
}

void openEntryAd() {
    // Tested when the delay has run out, not when the scene is made, so a guide that has begun by
    // then still holds the ad back.
    if (!gameData().isGuiding)
        Logic::openAd("game_in");
}

} // namespace

Scene* GameScene::createScene() {
    return kz::sceneOf(create());
}

GameScene* GameScene::current() {
    return runningScene() ? runningScene()->childByTag<GameScene>(kz::kGameLayerTag) : nullptr;
}

bool GameScene::init() {
    // Both GameScene::current and BaseManage::current find the screen by this tag.
    setTag(kz::kGameLayerTag);
    if (gameData().gameMode != GameMode::Stars)
        kzMusic::stopBackgroundMusic();
    mCenter = visibleCenter() + Vec2{0, kPageCentreY - kz::kDesignSize.center().y};

    addBackground();
    kz::clickUMCount(currentMode().enter);
    kz::onRelease(mHud, "pause", {.scale = 1, .sounds = false}, [this] { onPauseButton(); });
    addDisplays();
    addRotateButton();
    startGame();

    startPolling();
    schedule("diamondUpdate", 0, [this](float) { diamondUpdate(); });
    schedule("romFlush", kTextureSweepInterval, [](float) { dropUnusedTextures(); });
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});
    run(after(kEntryAdDelay, openEntryAd));
    return true;
}

void GameScene::startGame() {
    if (BaseManage* game = addManager(kFirstManagerZ))
        game->run();
}

BaseManage* GameScene::addManager(int z) {
    BaseManage* game = createManager(gameData().gameMode);
    // Not at once: whoever is creating this scene has yet to put it on the stage.
    if (!game)
        run(call(kz::backToMain));
    return add(game, {.z = z, .name = kz::kManagerName});
}

void GameScene::start() {
    if (BaseManage* game = manager())
        game->start();
}

void GameScene::restart() {
    playStarMusic();
    gameData().skipLevelWinAd = true;
    // Reads gScore, so it comes while that still holds the old game's score.
    recordStartHighScore();
    resetDisplays();
    forgetSavedGame();
    // The old manager goes before the new one is added, because both bear the same name and are
    // looked up by it.
    removeChild(kz::kManagerName);
    // The star manager opens play by itself, once its board has dropped in.
    if (BaseManage* game = addManager(kLaterManagerZ); game && gameData().gameMode != GameMode::Stars)
        game->run();
    kz::clickUMCount(currentMode().restart);
    gameData().dataSave();
}

void GameScene::resurrection() {
    playStarMusic();
    unschedule(kCountdownKey);
    for (BoxNode* preview : previews())
        preview->setNormal();
    BaseManage* game = manager();
    if (!game)
        return;
    game->Resurrection();
    // Reviving may change the star manager's score, so the scene's copy and the display are
    // brought into line with it.
    if (gameData().gameMode == GameMode::Stars && game->mScore != gScore) {
        gScore = game->mScore;
        showScore(gScore);
    }
    // endGame has stopped the poll. The manager must have left its Failed state before polling
    // resumes, or the first poll would end the game again.
    startPollingIn(kPollDelayAfterRevive);
}

void GameScene::startPolling() {
    schedule(kPollKey, kPollInterval, [this](float) { dateUpdate(); });
}

void GameScene::startPollingIn(float seconds) {
    run(after(seconds, [this] { startPolling(); }));
}

void GameScene::dateUpdate() {
    const BaseManage* game = manager();
    if (!game)
        return;
    const GameMode mode = gameData().gameMode;
    if (mode == GameMode::FillUp)
        setgTime(game->gettimeNumber());
    if (mode != GameMode::Levels)
        followNumbers(*game);
    if (mode == GameMode::Falling)
        followComingPieces(*game);
    // Tested last, so that the final numbers are taken over before polling stops.
    if (game->mState == _GAME_STATE::Failed || game->mState == _GAME_STATE::Won)
        endGame(game->mState);
}

void GameScene::endGame(_GAME_STATE outcome) {
    // Without this, the poll would find the same outcome every 0.1 seconds and queue several more
    // end pages during the delay of 0.5 seconds.
    unschedule(kPollKey);
    if (closePausePage())
        Logic::closeAd(Logic::kPageAd); // The page's own ad goes with it.
    // The outcome is captured by value, so the page that opens does not depend on the manager's
    // state after the delay.
    run(after(kEndPageDelay, [this, outcome] {
        kzMusic::stopBackgroundMusic();
        if (outcome == _GAME_STATE::Won)
            return winPage();
        showScore(std::max(gScore, 0));
        if (gameData().gameMode == GameMode::Levels)
            settlePage();
        else
            faildPage();
    }));
}

void GameScene::onPauseButton() {
    kzMusic::playTap();
    const bool isTimeUp = gameData().gameMode == GameMode::FillUp && gTime < kLastSecondsToPause;
    // The button acts as a released back key, so both pass the same test for a game that has
    // ended.
    if (!isTimeUp)
        onKeyReleased(Key::Back);
}

void GameScene::onKeyReleased(Key key) {
    const BaseManage* game = manager();
    if (key == Key::Back && game && game->mState != _GAME_STATE::Failed && game->mState != _GAME_STATE::Won)
        pausePage();
}

int GameScene::getHighScore() {
    const int* best = currentBestScore();
    // The -1 tells a mode that keeps no best score from one whose best is 0.
    return best ? *best : -1;
}

void GameScene::recordStartHighScore() {
    // This stands before the early return, so it does not depend on whether the mode has a best
    // score of its own.
    if (gameData().gameMode == GameMode::Falling)
        Logic::setTetrisHighScore(gScore);
    int* best = currentBestScore();
    if (!best)
        return;
    if (gScore > *best) {
        *best = gScore;
        gameData().dataSave();
    }
    const int list = currentMode().rankList;
    // The leaderboard is compared with its own entry, not with the local best, so a score that
    // sets no local record can still be submitted. Without an entry nothing is sent.
    if (const std::optional<InfoData> own = rankScene().getUserData(list); own && gScore > own->score)
        rankScene().sumbitUserScore(gScore, list);
}

void GameScene::faildUMCount(int choice) {
    // A mode's two revives have neighbouring ids; the level map has none of its own.
    const bool hasOwnIds = gameData().gameMode != GameMode::Levels && gameData().gameMode == currentMode().mode;
    // Choice 1 counts under the mode's revive id and choice 2 under the next one. Without ids of
    // its own, the choice itself is the id.
    kz::clickUMCount(kz::Click{hasOwnIds ? static_cast<int>(currentMode().revive) + choice - 1 : choice});
    // Only the first choice is also counted as a purchase.
    if (choice == 1)
        kz::consumeUMCount(currentMode().revivePurchase);
}
