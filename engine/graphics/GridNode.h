#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Rings that run out from a point, as on water.
struct Ripple {
    /// How finely the screen is cut up to bend it.
    int columns = 1, rows = 1;
    /// In the scene's coordinates.
    Vec2 center;
    float radius = 0;
    int waves = 0;
    float amplitude = 0;
};

/// A node whose children can be bent by the `ripple` action.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    /// Shows a ripple at a share of its time; an amplitude of 0 is flat.
    void bend(const Ripple& ripple, float share);

protected:
    void renderContent(DrawList& list, const Pen& pen) const override;

private:
    [[nodiscard]] Vec2 displaced(Vec2 point) const;

    Ripple mRipple;
    float mShare = 0;
};

inline namespace actions {

/// For a `GridNode`, which stays as the last moment leaves it.
Tween ripple(float seconds, const Ripple& shape);

} // namespace actions
} // namespace engine
