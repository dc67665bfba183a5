/*
 * Shows the score bar over a `OneZeroManager` and opens the pause and fail pages. The scene polls
 * the manager: `update` compares scores, animates changes and reacts to the failed state.
 * `endGame` stops that polling, so each way back into play from the fail page has to start it
 * again. A restart replaces the manager, while a revive continues with the same one.
 */
#include "game/modes/drag/OneZeroScene.h"

#include "game/pages/FailPage.h"
#include "game/pages/PausePage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kPollKey = "update";
constexpr float kFailPageDelay = 0.5f;

} // namespace

Scene* OneZeroScene::createScene() {
    return kz::sceneOf(create());
}

bool OneZeroScene::init() {
    if (!initLayer())
        return false;
    kz::clickUMCount(kz::Click::EnterOneZero);
    startGame();
    // Taking over the manager's score before polling starts shows a score it already has at once,
    // instead of counting up from 0.
    setScore(mManager->getmScore());
    _scoreLabel->setNumber(_score);
    startPolling();
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});
    return true;
}

// Runs before the manager is created, so a layout without its labels makes `init` fail early.
// Later code uses these pointers without checking them.
bool OneZeroScene::initLayer() {
    const Node* background = add(Layout::createFullScreen("animation/background_onezero.csb"), 1);
    _topNode = background->child("node");
    _scoreLabel = background->find<TextNode>("node/recentscore/fnt");
    _highScoreLabel = background->find<TextNode>("node/hightestscore/fnt");
    if (!_topNode || !_scoreLabel || !_highScoreLabel)
        return false;
    _topNode->setPosition(_topNode->position() - Vec2{0, gameData().notchHeight});
    showHighScore();
    kz::onRelease(_topNode, "pause", {.scale = 0.882f, .sounds = false}, [this] { pausePage(); });
    return true;
}

void OneZeroScene::startGame() {
    mManager = add(OneZeroManager::create(), {.z = 2, .name = kz::kManagerName});
    mManager->run();
}

void OneZeroScene::startPolling() {
    schedule(kPollKey, 0, [this](float seconds) { update(seconds); });
}

void OneZeroScene::update(float /*seconds*/) {
    if (mManager->getmScore() != _score) {
        // Must come before `setScore`, because the animation starts from the old `_score`.
        scoreChange(_score, mManager->getmScore());
        setScore(mManager->getmScore());
    }
    if (_highScore != Logic::getOnezeroHighScore())
        showHighScore();
    if (mManager->getGameState() == _GAME_STATE::Failed)
        endGame();
}

void OneZeroScene::showHighScore() {
    setHighScore(Logic::getOnezeroHighScore());
    _highScoreLabel->setNumber(_highScore);
}

// Polling stops first, or `update` would call this again on every frame while the state is
// `Failed`. After the delay, a running count-up is cut off and the exact final score is set.
void OneZeroScene::endGame() {
    unschedule(kPollKey);
    closePausePage();
    run(after(kFailPageDelay, [this] {
        _scoreLabel->stopAllActions();
        _scoreLabel->setNumber(mManager->getmScore());
        kzMusic::stopBackgroundMusic();
        faildPage();
    }));
}

// The check for `Failed` also keeps the page from opening during the delay before the fail page.
void OneZeroScene::pausePage() {
    if (gameData().isGuiding || mManager->getGameState() == _GAME_STATE::Failed)
        return;
    kz::clickUMCount(kz::Click::PauseOneZero);
    Logic::openAd("pause");
    mManager->pause();
    openPausePage({.press = {.scale = 0.98f, .sounds = false},
                   .resume = [this] { start(); },
                   .restart = [this] { restart(); },
                   .close = [this] { start(); }});
}

void OneZeroScene::faildPage() {
    if (gameData().isGuiding)
        return;
    kzMusic::stopAllEffects();
    kzMusic::playEffect("video/faild.mp3");
    Logic::openAd("level_fail");
    // The score is recorded first, because `restart` removes the manager that holds it. Polling is
    // started here and not in `restart`, since it is still running when the pause page restarts
    // the game.
    const auto playAgain = [this] {
        recordScore();
        restart();
        startPolling();
    };
    FailPage::openAlternative(
        {.recordScore = [this] { recordScore(); }, .revive = [this] { resurrection(); }, .restart = playAgain});
}

void OneZeroScene::restart() {
    _scoreLabel->setNumber(0);
    // Cleared before `startGame`, so that the new manager is set up with the flag already off.
    gameData().oneZeroData.isSave = false;
    mManager->removeFromParent();
    startGame();
}

// The manager has to be out of `Failed` by the next poll, or `update` ends the game again.
void OneZeroScene::resurrection() {
    mManager->Resurrection();
    startPolling();
}

void OneZeroScene::recordScore() {
    Logic::setOnezeroHightScore(mManager->getmScore());
}

void OneZeroScene::onKeyReleased(Key key) {
    // With a page already open, the key must not put a pause page on top of it.
    if (key == Key::Back && !kz::isPageOpen())
        pausePage();
}
