#pragma once

#include "engine/graphics/Sprite.h"
#include "game/pieces/Shapes.h"
#include "game/pieces/TrayPiece.h"

/// A piece of the square grids, drawn in the colour of its shape and at the cell size of the current mode.
/// The node stands on the piece's origin cell, and turns about it.
class BoxNode : public TrayPiece {
public:
    static BoxNode* create(_SHAPE_INDEX shape) { return engine::make<BoxNode>(shape); }
    bool init(_SHAPE_INDEX shape);

    [[nodiscard]] _SHAPE_INDEX getShape() const { return mShape; }
    [[nodiscard]] _ANGLE_INDEX getAngle() const { return mAngle; }
    /// Changes the cells that the piece covers, but does not turn the node.
    void setAngle(_ANGLE_INDEX angle) { mAngle = angle; }

    /// The cells that a piece covers, as steps from its origin, which comes first.
    [[nodiscard]] static const std::vector<Cell>& getBoxFillByData(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
        return shapeCells(shape, angle);
    }
    [[nodiscard]] const std::vector<Cell>& getBoxFill() const { return shapeCells(mShape, mAngle); }

    // These turn the piece at once, and keep its squares upright.
    void setRotate(_ANGLE_INDEX angle);
    void Rotate() { setRotate(turned(mAngle, 1)); }
    void ReRotate() { setRotate(turned(mAngle, -1)); }

    /// The position at which the piece, as it is turned and scaled now, has its middle on `point`.
    [[nodiscard]] engine::Vec2 getCenterAnPoint(engine::Vec2 point) const override;
    /// The position at which it stands on `point`.
    [[nodiscard]] engine::Vec2 getCenterAnPointX(engine::Vec2 point) const override;

    /// Sets the opacity of the normal squares, not that of the node.
    void setOpacity(int opacity) override;
    /// Scales each normal square in its place.
    void setSpecialScale(float factor);

    [[nodiscard]] bool isGray() const override { return mGray; }
    void setNormal() override;
    void setGray() override;

    /// Keeps only the first `count` squares.
    void removeFromId(int count);

private:
    [[nodiscard]] std::vector<engine::Node*> squares() const;
    [[nodiscard]] engine::Vec2 placedBy(std::optional<Cell> halfCells, engine::Vec2 point) const;

    _ANGLE_INDEX mAngle = kAngle0;
    _SHAPE_INDEX mShape = kShapeL;
    bool mGray = false;
    int mCellSize = 0;
};

/// One edge of a cell.
struct linepos {
    enum Side { kTop, kBottom, kLeft, kRight };

    int col = 0;
    int row = 0;
    int side = kTop;
};

/// A translucent copy of a piece, which shows where it would land.
class BoxLine : public engine::Node {
public:
    static BoxLine* create(_SHAPE_INDEX shape, _ANGLE_INDEX angle) { return engine::make<BoxLine>(shape, angle); }
    bool init(_SHAPE_INDEX shape, _ANGLE_INDEX angle);

    /// Draws a white line along an edge.
    void addLine(linepos edge);
};
