#include "engine/scene/Layer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setSize(visibleSize());
    setAnchor(kCenterAnchor);
    setIgnoresAnchor(true);
}

bool ColorLayer::init(Color color) {
    return init(color, size());
}

bool ColorLayer::init(Color color, Size size) {
    setSize(size);
    setColor(color);
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& list, const Pen& pen) const {
    list.addFill(pen, Rect{{}, size()}, color());
}

} // namespace engine
