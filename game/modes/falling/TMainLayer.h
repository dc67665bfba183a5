#pragma once

#include "engine/graphics/Label.h"
#include "game/modes/falling/TSceneManage.h"
#include "game/toolkit/Screen.h"

namespace engine {
class Layout;
} // namespace engine

/// The screen of Classic Well: a `TSceneManage` with its buttons and displays, and its pause and fail pages.
class TMainLayer : public engine::Layer {
public:
    static engine::Scene* createScene() { return kz::sceneOf(create()); }
    static TMainLayer* create() { return engine::make<TMainLayer>(); }
    /// False when the layout lacks one of its places.
    bool init();

    [[nodiscard]] TSceneManage* getGameLayer() const { return child<TSceneManage>(kz::kManagerName); }

    void PausePage();
    void FaildPage();
    /// The alternative fail page.
    void hokFaildPage();
    /// Keeps and uploads the score if it is the best so far.
    void recordStartHighScore();

private:
    /// Binds the layout's buttons.
    void MenuFunc();
    void addDisplays();
    engine::TextNode* addDisplay(const char* placeholder, const char* name, const char* digits, engine::Vec2 offset);
    void startPolling();
    void dataUpdate();
    void showNumbers();
    void showNextPiece();
    void scoreChange(int from, int to);
    void revive();
    void onKeyReleased(engine::Key key);

    engine::Layout* mBackground = nullptr;
    engine::Node* mNextNode = nullptr;
    BoxNode* mNextBox = nullptr;
    engine::TextNode* mLevelLabel = nullptr;
    engine::TextNode* mScoreLabel = nullptr;
    engine::TextNode* mBestLabel = nullptr;
    engine::TextNode* mLinesLabel = nullptr;
    engine::TextNode* mDiamondLabel = nullptr;
    int mShownScore = 0; ///< What the label shows once it has counted up.
};
