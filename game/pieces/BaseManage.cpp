/*
 * Finds the running game through the game layer's tag and then the manager's name, and by that
 * lookup resumes a falling-block game after an ad.
 */
#include "game/pieces/BaseManage.h"

#include "engine/scene/Stage.h"
#include "game/data/GameData.h"
#include "game/toolkit/Screen.h"

BaseManage* BaseManage::current() {
    const Node* scene = engine::runningScene();
    const Node* screen = scene ? scene->childByTag(kz::kGameLayerTag) : nullptr;
    return screen ? screen->child<BaseManage>(kz::kManagerName) : nullptr;
}

void kz::winAdCb() {
    const GameData& data = gameData();
    const bool isFalling = data.gameMode == GameMode::Falling || data.gameMode == GameMode::FallingButtons;
    BaseManage* manager = BaseManage::current();
    // A paused game stays paused, and setPlayState leaves one that has ended as it is.
    if (isFalling && manager && manager->mState != _GAME_STATE::Paused && !data.isGuiding)
        manager->setPlayState(_GAME_STATE::Running);
}
