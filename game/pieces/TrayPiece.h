#pragma once

#include "engine/scene/Node.h"

/// A piece that can lie in a tray, and turns grey there when it fits nowhere.
class TrayPiece : public engine::Node {
public:
    /// Where the piece must stand to look centred on a point: under the finger, and in a tray.
    [[nodiscard]] virtual engine::Vec2 getCenterAnPoint(engine::Vec2 point) const { return getCenterAnPointX(point); }
    [[nodiscard]] virtual engine::Vec2 getCenterAnPointX(engine::Vec2 point) const = 0;

    [[nodiscard]] virtual bool isGray() const = 0;
    virtual void setNormal() = 0;
    virtual void setGray() = 0;
};
