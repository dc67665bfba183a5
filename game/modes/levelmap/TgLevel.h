#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

/// The scrolling list of the level map's levels, which lies over the menu and opens at the player's progress.
class TgLevel : public engine::Layer {
public:
    static TgLevel* create() { return engine::make<TgLevel>(); }
    /// Lays a new one over the running scene.
    static void open();
    bool init();

private:
    void addList(engine::Node* frame) const;
    [[nodiscard]] engine::Button* createTile(int level) const;
    static void startLevel(int level);

    int mCleared = 0;
};
