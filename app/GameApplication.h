#pragma once

#include "engine/Application.h"

/// The game, as the engine sees it.
class GameApplication : public engine::Application {
public:
    /// Sets up the screen, mounts the resources and shows the launch scene.
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    [[nodiscard]] engine::ContextAttributes contextAttributes() const override;
};
