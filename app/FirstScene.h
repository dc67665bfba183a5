#pragma once

#include "engine/scene/Layer.h"

/// The launch scene: shows the start page while the game loads, then hands over to the main menu.
class FirstScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static FirstScene* create() { return engine::make<FirstScene>(); }
    bool init();

private:
    void showLogo();
    static void handOver();
};
