#pragma once

// The pieces of the square grids as plain geometry: the contract between the piece nodes and every square board.

#include "game/pieces/Cell.h"

#include <optional>
#include <vector>

/// The shapes, by the numbers that saved games and random draws use: `_SHAPE_INDEX{n}` is shape n.
enum _SHAPE_INDEX : int {
    kNoShape = -1,
    kShapeL,
    kShapeJ,
    kShapeSquare,
    kShapeCorner,
    kShapeT,
    kShapeLine4,
    kShapeZ,
    kShapeS,
    kShapeSingle,
    kShapeLine3,
    kShapeU,
    kShapeBigSquare,
    kShapeBigCorner,
    kShapeLine2,
    kShapeLine5,
    kShapePlus,
    kShapeW,
    kShapeBigT,
    kShapeCount
};

/// A piece's rotation, in quarter turns clockwise.
enum _ANGLE_INDEX : int { kAngle0, kAngle90, kAngle180, kAngle270, kAngleCount };

/// `angle` after a number of further quarter turns clockwise.
[[nodiscard]] constexpr _ANGLE_INDEX turned(_ANGLE_INDEX angle, int quarters) {
    return _ANGLE_INDEX{((angle + quarters) % kAngleCount + kAngleCount) % kAngleCount};
}

/// The most squares that a piece has.
constexpr int kMaxSquares = 9;

/// The cells that a piece covers, as steps from its origin, which comes first.
/// An unknown shape, or a rotation that the shape does not have, covers the origin alone.
[[nodiscard]] const std::vector<Cell>& shapeCells(_SHAPE_INDEX shape, _ANGLE_INDEX angle);

/// The cells of the unturned piece in the order in which its squares are numbered.
[[nodiscard]] std::vector<Cell> shapeSquares(_SHAPE_INDEX shape);

/// The way from the middle of a piece's bounding box to its origin, in half cells.
/// Nothing for a shape or rotation that is never placed by its middle.
[[nodiscard]] std::optional<Cell> originFromMiddle(_SHAPE_INDEX shape, _ANGLE_INDEX angle);

/// The same from the middle of the box's lower edge.
[[nodiscard]] std::optional<Cell> originFromBase(_SHAPE_INDEX shape, _ANGLE_INDEX angle);
