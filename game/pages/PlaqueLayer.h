#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

#include <string>

/// A promoted app's picture over a dark screen. A tap on it opens its link; one on its top right corner closes it.
class PlaqueLayer : public engine::ColorLayer {
public:
    static PlaqueLayer* create() { return engine::make<PlaqueLayer>(); }
    bool init();

    /// A picture larger than the window is shrunk to fit.
    void setImage(const std::string& path);
    void setUrl(std::string link) { mLink = std::move(link); }

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onKeyReleased(engine::Key key);

    engine::Sprite* mPicture = nullptr;
    std::string mLink;
};
