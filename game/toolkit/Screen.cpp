#include "game/toolkit/Screen.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "game/data/GameData.h"
#include "game/toolkit/AppLinks.h"
#include "sdk/core/Log.h"

using namespace engine;

namespace kz {

Vec2 posChange(Vec2 point) {
    return {point.x,
            point.y + (visibleSize().height - kDesignSize.height) - static_cast<float>(gameData().notchHeight)};
}

void layTouchElimit(Node* node) {
    node->swallowTouches();
}

Scene* sceneOf(Node* layer) {
    Scene* scene = Scene::create();
    // A screen that could not be built would be empty and have no way out. Not at once: whoever is creating this
    // scene has yet to put it on the stage.
    if (!layer) {
        zuviru::logError("game", "A screen could not be built; back to the menu");
        scene->run(call(backToMain));
    }
    scene->add(layer, {.z = 1, .name = "mainlayer"});
    return scene;
}

ColorLayer* openDimmedPage(const PageStyle& style) {
    ColorLayer* page = ColorLayer::create(kBlack.withAlpha(style.dimming));
    page->swallowTouches();
    return runningScene()->add(page, {.z = style.z, .tag = style.tag, .name = style.name});
}

bool isPageOpen() {
    return runningScene() && runningScene()->childByTag(kPageTag);
}

} // namespace kz
