/*
 * Builds the screen around the button-steered falling game and keeps its displays up to date. init
 * loads the layout, adds the TSceneManage that plays the game and wires the buttons to it. From
 * then on a poll on each frame reads the score, level, lines, next shape and state from the game.
 * When it sees the Failed state it stops itself and opens the fail page, so whatever brings the
 * game back into play from there must start it again, as revive and the restart in hokFaildPage
 * do.
 */
#include "game/modes/falling/TMainLayer.h"

#include "game/leaderboard/RankScene.h"
#include "game/modes/common/BlockEffects.h"
#include "game/pages/FailPage.h"
#include "game/pages/PageParts.h"
#include "game/pages/PausePage.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;

namespace {

constexpr const char* kPollKey = "dataUpdate";
// The nodes whose positions are later read without a null check; init fails when one is missing,
// so a new placeholder belongs in this list.
constexpr const char* kPlaces[] = {"Node_next/NextOne", "di",     "Node_1", "level", "score", "zuigao",
                                   "hangshu",           "zuanshi"};
/// From the middle of the well to its lower edge.
constexpr Vec2 kDownToFloor{0, -430};
constexpr float kHeldScale = 0.95f;
constexpr float kPageCentreY = 570;
// The screen has no numbers of its own among the game's buttons: its entry is counted as one into Tap & Pop, and its
// revive for diamonds as Tap & Pop's.
constexpr kz::Click kEntry = kz::Click::EnterStars;
constexpr kz::Click kReviveForDiamonds = kz::Click::StarsRevive;

constexpr std::pair<const char*, void (TSceneManage::*)()> kMoveButtons[] = {
    {"Button_left", &TSceneManage::MoveLeft},
    {"Button_right", &TSceneManage::MoveRight},
    {"Button_down", &TSceneManage::MoveDown},
    {"Button_downdown", &TSceneManage::MoveDownDown},
    {"Button_flush", &TSceneManage::MoveRotate}};

} // namespace

bool TMainLayer::init() {
    setTag(kz::kGameLayerTag);
    kz::xialuoUMCount(kz::WellClick::Home);
    kz::clickUMCount(kEntry);
    kzMusic::stopBackgroundMusic();
    gameData().gameMode = GameMode::FallingButtons;

    mBackground = add(Layout::createFullScreen("animation/background_tetris_Z.csb"), {.z = 1, .name = "backcsb"});
    if (!std::ranges::all_of(kPlaces, [this](const char* path) { return mBackground->part(path) != nullptr; }))
        return false;
    mNextNode = mBackground->find("Node_next");
    gameData().fallBasePos = mBackground->find("di")->position() + kDownToFloor;
    gameData().fallNodePos = mBackground->find("Node_1")->position();
    // Must come before the calls below: the buttons, the displays and the poll all fetch the game
    // through getGameLayer.
    add(TSceneManage::create(), {.z = 2, .name = kz::kManagerName});

    MenuFunc();
    addDisplays();
    startPolling();
    schedule("pauseupdate", 1, [this](float) { getGameLayer()->pauseupdate(); });
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});
    return true;
}

void TMainLayer::MenuFunc() {
    kz::onRelease(mBackground, "Button_pause", {.scale = kHeldScale}, [this] { PausePage(); });
    // The game's pointer is bound once, here, so the buttons go on addressing this very instance.
    for (const auto& [name, move] : kMoveButtons)
        kz::onPress(mBackground, name, kHeldScale, std::bind_front(move, getGameLayer()));
}

void TMainLayer::addDisplays() {
    mLevelLabel = addDisplay("level", "levelfont", "ziti/sz_1.png", {});
    mScoreLabel = addDisplay("score", "scorefont", "ziti/new/txt_score.png", {0, 32});
    mScoreLabel->setScale(0.6f);
    mBestLabel = addDisplay("zuigao", "highfont", "ziti/new/txt_score2.png", {20, 0});
    mLinesLabel = addDisplay("hangshu", "linesfont", "ziti/new/txt_zuanshi.png", {20, 0});
    mDiamondLabel = addDisplay("zuanshi", "diamondfont", "ziti/new/txt_zuanshi.png", {0, -3});
    // The score is left out: its label starts at 0, and dataUpdate counts it on when the game's
    // score differs from mShownScore.
    showNumbers();
    showNextPiece();
}

TextNode* TMainLayer::addDisplay(const char* placeholder, const char* name, const char* digits, Vec2 offset) {
    const Vec2 position = mBackground->find(placeholder)->position() + offset;
    return mBackground->add(kzAtlasLabel::createWithInt(0, digits), {.at = position, .name = name});
}

void TMainLayer::startPolling() {
    schedule(kPollKey, 0, [this](float) { dataUpdate(); });
}

void TMainLayer::dataUpdate() {
    const TSceneManage* game = getGameLayer();
    // A score of 200 after 120 was shown calls scoreChange(120, 200); the exchange keeps the same
    // count from starting again on the next frame.
    if (game->mScore != mShownScore)
        scoreChange(std::exchange(mShownScore, game->mScore), game->mScore);
    showNumbers();
    showNextPiece();
    if (game->mState != _GAME_STATE::Failed)
        return;
    // Stopped before the page opens, or each further frame would open it again.
    unschedule(kPollKey);
    FaildPage();
}

void TMainLayer::showNumbers() {
    mLevelLabel->setNumber(getGameLayer()->mLevel);
    mBestLabel->setNumber(gameData().tetrisModelData.bestScore);
    mLinesLabel->setNumber(getGameLayer()->lineCount());
    mDiamondLabel->setNumber(gameData().diamondNum);
}

void TMainLayer::showNextPiece() {
    const _SHAPE_INDEX shape = getGameLayer()->mNextBox.front();
    // This is asked on each frame, so the box is rebuilt only when the shape differs; two equal
    // shapes in a row keep the same box.
    if (mNextBox && mNextBox->getShape() == shape)
        return;
    if (mNextBox)
        mNextBox->removeFromParent();
    mNextBox = mNextNode->add(BoxNode::create(shape), {.name = "nextbox"});
    mNextBox->setScale(0.86f);
    mNextBox->setPosition(mNextBox->getCenterAnPoint(mNextNode->find("NextOne")->position() - Vec2{0, 15}));
}

void TMainLayer::scoreChange(int from, int to) {
    countUp(mScoreLabel, from, to);
}

void TMainLayer::recordStartHighScore() {
    // A reference into the game data, so the new best must be assigned before dataSave. A second
    // call with the same score does nothing, so the fail page and a restart may both record it.
    int& best = gameData().tetrisModelData.bestScore;
    if (getGameLayer()->mScore <= best)
        return;
    best = getGameLayer()->mScore;
    mBestLabel->setNumber(best);
    rankScene().sumbitUserScore(best, kStarList);
    gameData().dataSave();
}

void TMainLayer::onKeyReleased(Key key) {
    if (key == Key::Back && !kz::isPageOpen())
        PausePage();
}

void TMainLayer::PausePage() {
    TSceneManage* game = getGameLayer();
    if (gameData().isGuiding || game->mState != _GAME_STATE::Running)
        return;
    kz::xialuoUMCount(kz::WellClick::Pause);
    game->pause();
    kz::LogText("pausePage");

    const auto resume = [game] {
        kz::xialuoUMCount(kz::WellClick::PauseClose);
        game->start();
    };
    const auto beginAgain = [game] {
        kz::xialuoUMCount(kz::WellClick::PauseRestart);
        game->restart();
        gameData().restartBanner = true;
    };
    // Closing the page counts as resuming, or the game would stay paused. The poll was not stopped
    // for the pause, so a restart from here need not start it.
    openPausePage({.resume = resume, .restart = beginAgain, .close = resume});
}

void TMainLayer::FaildPage() {
    if (gameData().isGuiding)
        return;
    closePausePage();
    recordStartHighScore();
    kzMusic::stopAllEffects();
    kzMusic::playEffect("video/faild.mp3");
    zuviru::ad::ADManager::closeAd(Logic::kPageAd);

    const auto forDiamonds = [this](FailPage* page) {
        kz::clickUMCount(kReviveForDiamonds);
        // Without payment the page stays open and the player can still choose another way.
        if (!FailPage::payForRevive())
            return;
        page->removeFromParent();
        revive();
    };
    const auto forVideo = [this](FailPage* page) { page->reviveByVideo([this] { revive(); }); };
    FailPage* page = FailPage::open({.dimming = FailPage::kLightDimming, .diamonds = forDiamonds, .video = forVideo});
    // kPageCentreY is a height in the design: were the design's centre at 640, the page would sit
    // at 570 - 640 = -70 from the visible centre.
    addDefeatScene(page, visibleCenter() + Vec2{0, kPageCentreY - kz::kDesignSize.center().y});
    pages::setShown(page->layout(), "Button_1", false);
    kz::onTouchDown(page->layout()->find<Button>("cha"), [page] {
        payScene().closeTip();
        // Effects are silenced first, since the other order would cut off the tap sound.
        kzMusic::stopAllEffects();
        kzMusic::playTap();
        page->removeFromParent();
        kz::backToMain();
    });
}

void TMainLayer::hokFaildPage() {
    const auto beginAgain = [this] {
        // The score is read from the game itself, so it is recorded before the restart.
        recordStartHighScore();
        getGameLayer()->restart();
        startPolling();
    };
    FailPage::openAlternative({.recordScore = [this] { recordStartHighScore(); },
                               .revive = [this] { revive(); },
                               .restart = beginAgain,
                               .buttonsRelaxOnMove = true});
}

void TMainLayer::revive() {
    getGameLayer()->Resurrection();
    // Without this the displays would stand still and the next failure would open no page.
    startPolling();
}
