#pragma once

#include "engine/scene/Layer.h"
#include "game/pieces/Cell.h"

/// The speech bubble over a block in which the player picks its new colour, or goes back.
class PaintPanel : public engine::Layer {
public:
    struct Options {
        /// The block's cell, centre and colour.
        Cell cell;
        engine::Vec2 center;
        int colour = 0;
        bool canGoBack = true;
        std::function<void()> back;
        /// Told the colour, and where the new block sets out from.
        std::function<void(int colour, engine::Vec2 from)> chosen;
    };

    static PaintPanel* create(const Options& options) { return engine::make<PaintPanel>(options); }
    bool init(const Options& options);

private:
    void addColours(const Options& options, engine::Vec2 leftEnd);
};
