#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window, placed by its lower left corner but turned and scaled about its middle.
/// It blocks no touch unless it listens.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what is on the stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

/// A layer filled with one colour; the colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }

    bool init(Color color);
    bool init(Color color, Size size);

protected:
    void draw(DrawList& list, const Pen& pen) const override;
};

} // namespace engine
