#pragma once

#include "engine/scene/Dispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

#include <optional>

namespace engine {

/// What is on the screen: the view, the running scene and the host's overlay. Engine thread only.
class Stage {
public:
    [[nodiscard]] bool hasView() const { return mView.has_value(); }
    void setView(View view) { mView = std::move(view); }
    /// Makes a view of the default frame if there is none.
    [[nodiscard]] View& view();

    /// Null before the first scene has started.
    [[nodiscard]] Scene* runningScene() const { return mScene.get(); }
    /// The scene takes the stage once the current event or frame is over; the last one asked for wins.
    void replaceScene(Scene* scene) { mNextScene = retain(scene); }

    /// A layer in front of every scene, which stays when the scene is replaced. It belongs to the host.
    [[nodiscard]] Node* overlay();

    [[nodiscard]] float frameInterval() const { return mFrameInterval; }
    void setFrameInterval(float seconds) { mFrameInterval = seconds; }

    /// While the frame loop is stopped no time passes and nothing is drawn.
    void stopFrameLoop() { mLoopRuns = false; }
    void startFrameLoop() { mLoopRuns = true; }
    [[nodiscard]] bool isFrameLoopRunning() const { return mLoopRuns; }

    /// Closes the app once the current event or frame is over.
    void end() { mEnded = true; }
    [[nodiscard]] bool hasEnded() const { return mEnded; }

    /// Cancels the touch under way for everybody but `keeper`.
    void keepTouchFor(const Node* keeper) { mDispatcher.keepTouchFor(keeper); }

    // What the frame loop, or a test in its place, drives the stage with.

    void touch(TouchPhase phase, Vec2 location);
    void releaseKey(Key key);
    void advance(float seconds);
    void render(DrawList& list) const;
    /// Takes everything off the stage.
    void clear();

private:
    [[nodiscard]] std::vector<Node*> roots() const;
    void changeScene();
    static void dismiss(Ref<Node> root);

    std::optional<View> mView;
    Ref<Scene> mScene, mNextScene;
    Ref<Node> mOverlay;
    Dispatcher mDispatcher;
    float mFrameInterval = 1.0f / 60;
    bool mLoopRuns = true, mEnded = false;
};

[[nodiscard]] Stage& stage();

[[nodiscard]] inline Scene* runningScene() {
    return stage().runningScene();
}
/// The screen in pixels.
[[nodiscard]] inline Size frameSize() {
    return stage().view().frameSize();
}
/// The screen in design units. Neither policy crops, so the window and the visible area are the same.
[[nodiscard]] inline Size visibleSize() {
    return stage().view().designSize();
}
/// The visible area starts at (0, 0).
[[nodiscard]] inline Rect visibleRect() {
    return {{}, visibleSize()};
}
[[nodiscard]] inline Vec2 visibleCenter() {
    return visibleSize().center();
}

} // namespace engine
