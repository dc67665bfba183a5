#pragma once

#include "engine/scene/Layer.h"

/// Offers one limited prop for a video. Star popping lays it over its board when a marked star is popped.
class LimitPropLayer : public engine::Layer {
public:
    static LimitPropLayer* create() { return engine::make<LimitPropLayer>(); }
    bool init();

    /// Draws, grants and shows the prop. It needs no layer, which may have been closed while the video played.
    static void getReward();

private:
    void initLayer();
};
