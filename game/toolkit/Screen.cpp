#include "game/toolkit/Screen.h"

#include "engine/scene/Stage.h"
#include "game/data/GameData.h"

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
