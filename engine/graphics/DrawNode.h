#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes in plain colours.
class DrawNode : public Node {
public:
    static constexpr float kDefaultLineWidth = 2;

    static DrawNode* create() { return make<DrawNode>(); }
    /// A node that holds one filled rectangle: the usual stencil or shade.
    static DrawNode* createRect(const Rect& area, Color color = kWhite);

    /// The outline must be convex.
    void fillPolygon(std::vector<Vec2> outline, Color color);
    void fillRect(const Rect& area, Color color);
    void drawLine(Vec2 from, Vec2 to, Color color, float width = kDefaultLineWidth);
    void clear() { mShapes.clear(); }

protected:
    void draw(DrawList& list, const Pen& pen) const override;

private:
    struct Shape {
        std::vector<Vec2> outline;
        Color color;
    };

    std::vector<Shape> mShapes;
};

} // namespace engine
