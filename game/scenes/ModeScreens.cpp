#include "game/scenes/ModeScreens.h"

#include "game/modes/drag/GameManage.h"
#include "game/scenes/GameScene.h"

BaseManage* createManager(GameMode mode) {
    switch (mode) {
    case GameMode::Square:
        return GameManage::create();
    default:
        return nullptr;
    }
}

engine::Scene* createModeScene(GameMode /*mode*/) {
    return GameScene::createScene();
}
