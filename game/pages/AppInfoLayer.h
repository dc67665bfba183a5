#pragma once

#include "engine/scene/Layer.h"

#include <string>

/// Lists the identifiers that the app reports to its servers, for diagnosis. It blocks no touch.
class AppInfoLayer : public engine::Layer {
public:
    static AppInfoLayer* create(const std::string& extra = {}) { return engine::make<AppInfoLayer>(extra); }
    bool init(const std::string& extra);

    /// Lays it over the running scene, unless that has one already.
    void show();

private:
    void _menuCloseCallback(engine::Node* sender);
};
