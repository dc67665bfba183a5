/*
 * Turns a game mode into the objects that play it. Modes with a manager are played in the shared
 * GameScene, while FallingButtons brings a whole scene of its own, TMainLayer's.
 */
#include "game/scenes/ModeScreens.h"

#include "game/modes/drag/AngleManage.h"
#include "game/modes/drag/GameManage.h"
#include "game/modes/falling/SceneManage.h"
#include "game/modes/falling/TMainLayer.h"
#include "game/modes/levelmap/TgLevelScene.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/modes/tapgroup/StartManage.h"
#include "game/scenes/GameScene.h"

BaseManage* createManager(GameMode mode) {
    switch (mode) {
    case GameMode::Falling:
        return SceneManage::create();
    case GameMode::Square:
        return GameManage::create();
    case GameMode::Stars:
        return StartManage::create();
    case GameMode::Hexagon:
        return AngleManage::create();
    case GameMode::FillUp:
        return FillUpManage::create();
    case GameMode::Levels:
        return TgLevelScene::create();
    // FallingButtons ends here, as does any value without a case, so a caller must be ready for
    // null.
    default:
        return nullptr;
    }
}

engine::Scene* createModeScene(GameMode mode) {
    return mode == GameMode::FallingButtons ? TMainLayer::createScene() : GameScene::createScene();
}
