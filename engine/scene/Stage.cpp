#include "engine/scene/Stage.h"

#include "engine/graphics/DrawList.h"
#include "sdk/core/NeverDestroyed.h"

namespace engine {

View& Stage::view() {
    if (!mView)
        mView.emplace("");
    return *mView;
}

Node* Stage::overlay() {
    if (!mOverlay) {
        mOverlay = retain(Node::create());
        mOverlay->enter();
    }
    return mOverlay.get();
}

std::vector<Node*> Stage::roots() const {
    std::vector<Node*> nodes{mScene.get(), mOverlay.get()};
    std::erase(nodes, nullptr);
    return nodes;
}

void Stage::touch(TouchPhase phase, Vec2 location) {
    mDispatcher.touch(roots(), phase, location);
    changeScene();
}

void Stage::releaseKey(Key key) {
    mDispatcher.releaseKey(roots(), key);
    changeScene();
}

void Stage::advance(float seconds) {
    changeScene();
    scheduler().advance(seconds);
    changeScene();
    drainReleasePool();
}

void Stage::render(DrawList& list) const {
    list.clear();
    for (const Node* root : roots())
        root->render(list, {});
}

void Stage::changeScene() {
    while (mNextScene) {
        Ref<Scene> next = std::exchange(mNextScene, nullptr);
        dismiss(mScene);
        mScene = std::move(next);
        mScene->enter();
    }
}

void Stage::dismiss(Ref<Node> root) {
    if (root) {
        root->leave();
        root->discard();
        addToReleasePool(std::move(root));
    }
}

void Stage::clear() {
    dismiss(mScene);
    dismiss(mOverlay);
    mScene = mNextScene = nullptr;
    mOverlay = nullptr;
    mDispatcher = {};
    scheduler().clear();
    drainReleasePool();
}

Stage& stage() {
    static zuviru::NeverDestroyed<Stage> instance;
    return *instance;
}

} // namespace engine
