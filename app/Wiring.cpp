/*
 * Binds the game's links to the scenes and pages that carry them out, so that callers need only
 * the links and not these headers. It stores functions and opens nothing itself.
 */
#include "app/Wiring.h"

#include "game/leaderboard/RankScene.h"
#include "game/pages/MenuADLayer.h"
#include "game/pages/PayScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/ModeScreens.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

void connectAppLinks() {
    AppLinks& links = appLinks();
    links.showMainMenu = [] { stage().replaceScene(MainScene::createScene()); };
    // Reads the mode when the link is called, not when it is bound, so the caller sets
    // gameData().gameMode first.
    links.showGame = [] { stage().replaceScene(createModeScene(gameData().gameMode)); };
    links.restartGame = [] {
        // Without a current game scene a restart does nothing.
        if (GameScene* game = GameScene::current())
            game->restart();
    };
    links.setPlayAd = PayScene::setPlayAd;
    links.submitScore = [](int score, int list) { rankScene().sumbitUserScore(score, list); };
    links.createPromotionRow = [](zuviru::XYXConfig* list) { return MenuADLayer::create(list); };
}
