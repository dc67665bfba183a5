/*
 * Holds the cells of every shape and derives from them where a piece's origin lies within its
 * bounding box. Boards ask shapeCells for the cells covered at a rotation, while shapeSquares
 * gives the unturned cells in the order that numbers the sprites. The two origin functions do not
 * read the turned entries of the table: they turn the unturned cells themselves, as the node does
 * on screen, and measure the box around the result. They answer in half cells, so that a middle
 * between two cells is still a whole number.
 */
#include "game/pieces/Shapes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

/// A shape's cells at each of its rotations. A shape with a single entry ignores the rotation.
using Rotations = std::vector<std::vector<Cell>>;

// shapeCells uses the shape number as an index, so the entries must stay in the order of
// _SHAPE_INDEX. Each list begins with the origin. Where a shape has four rotations listed, they
// must run clockwise from the unturned one, because the angle is the index.
const std::array<Rotations, kShapeCount>& cellTable() {
    static const std::array<Rotations, kShapeCount> table = {{
        // L
        {{{0, 0}, {-1, 0}, {1, 0}, {1, 1}},
         {{0, 0}, {0, 1}, {0, -1}, {1, -1}},
         {{0, 0}, {1, 0}, {-1, 0}, {-1, -1}},
         {{0, 0}, {0, -1}, {0, 1}, {-1, 1}}},
        // J
        {{{0, 0}, {1, 0}, {-1, 0}, {-1, 1}},
         {{0, 0}, {0, -1}, {0, 1}, {1, 1}},
         {{0, 0}, {-1, 0}, {1, 0}, {1, -1}},
         {{0, 0}, {0, 1}, {0, -1}, {-1, -1}}},
        // Square
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        // Corner
        {{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, -1}}, {{0, 0}, {-1, 0}, {0, -1}}, {{0, 0}, {0, 1}, {-1, 0}}},
        // T
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}},
         {{0, 0}, {0, 1}, {0, -1}, {1, 0}},
         {{0, 0}, {1, 0}, {-1, 0}, {0, -1}},
         {{0, 0}, {0, 1}, {0, -1}, {-1, 0}}},
        // Line4
        {{{0, 0}, {-1, 0}, {1, 0}, {2, 0}},
         {{0, 0}, {0, 1}, {0, -1}, {0, -2}},
         {{0, 0}, {1, 0}, {-1, 0}, {-2, 0}},
         {{0, 0}, {0, -1}, {0, 1}, {0, 2}}},
        // Z
        {{{0, 0}, {1, 0}, {0, 1}, {-1, 1}},
         {{0, 0}, {0, -1}, {1, 0}, {1, 1}},
         {{0, 0}, {-1, 0}, {0, -1}, {1, -1}},
         {{0, 0}, {0, 1}, {-1, 0}, {-1, -1}}},
        // S
        {{{0, 0}, {-1, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {0, 1}, {1, 0}, {1, -1}},
         {{0, 0}, {1, 0}, {0, -1}, {-1, -1}},
         {{0, 0}, {0, -1}, {-1, 0}, {-1, 1}}},
        // Single
        {{Cell{0, 0}}},
        // Line3
        {{{0, 0}, {-1, 0}, {1, 0}}, {{0, 0}, {0, 1}, {0, -1}}, {{0, 0}, {-1, 0}, {1, 0}}, {{0, 0}, {0, 1}, {0, -1}}},
        // U
        {{{0, 0}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
         {{0, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}},
         {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}},
         {{0, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}}},
        // BigSquare
        {{{0, 0}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 1}, {1, 2}, {-1, 2}, {0, 2}}},
        // BigCorner
        {{{0, 0}, {-1, 0}, {1, 0}, {-1, 1}, {-1, 2}},
         {{0, 0}, {0, 1}, {0, -1}, {1, 1}, {2, 1}},
         {{0, 0}, {-1, 0}, {1, 0}, {1, -1}, {1, -2}},
         {{0, 0}, {0, 1}, {0, -1}, {-1, -1}, {-2, -1}}},
        // Line2
        {{{0, 0}, {-1, 0}}, {{0, 0}, {0, 1}}},
        // Line5
        {{{0, 0}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}}, {{0, 0}, {0, 1}, {0, -1}, {0, 2}, {0, -2}}},
        // Plus
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        // W
        {{{0, 0}, {1, 0}, {0, -1}, {1, 1}, {-1, -1}}},
        // BigT
        {{{0, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}}},
    }};
    return table;
}

bool isKnown(_SHAPE_INDEX shape) {
    return shape >= 0 && shape < kShapeCount;
}

/// The lower left and upper right cells of a piece's bounding box.
struct Bounds {
    Cell low;
    Cell high;
};

Bounds boundsOf(const std::vector<Cell>& cells) {
    // The box starts as the origin cell alone. Every piece covers its origin, so this never makes
    // the box too large.
    Bounds bounds;
    for (const Cell cell : cells) {
        bounds.low = {std::min(bounds.low.col, cell.col), std::min(bounds.low.row, cell.row)};
        bounds.high = {std::max(bounds.high.col, cell.col), std::max(bounds.high.row, cell.row)};
    }
    return bounds;
}

/// The bounds of a piece as it is drawn: the node turns about its origin even where the cell table does not follow.
/// Nothing when `angle` is not among the first `angles` rotations.
std::optional<Bounds> drawnBounds(_SHAPE_INDEX shape, _ANGLE_INDEX angle, int angles) {
    if (!isKnown(shape) || angle < 0 || angle >= angles)
        return std::nullopt;
    // A copy, because the cells are turned in place below and the table must not change.
    std::vector<Cell> cells = shapeCells(shape, kAngle0);
    for (int turn = 0; turn < angle; ++turn) {
        // One quarter turn clockwise: {1, 0}, to the right of the origin, becomes {0, -1}, below
        // it.
        for (Cell& cell : cells)
            cell = {cell.row, -cell.col};
    }
    return boundsOf(cells);
}

/// These have the same bounding box however they are turned.
bool isCentredOnOrigin(_SHAPE_INDEX shape) {
    return shape == kShapeSingle || shape == kShapePlus || shape == kShapeW || shape == kShapeBigT;
}

/// A line is only ever placed lying or standing.
int placedAngles(_SHAPE_INDEX shape) {
    const bool isLine = shape == kShapeLine2 || shape == kShapeLine3 || shape == kShapeLine4 || shape == kShapeLine5;
    // For a line, drawnBounds therefore yields nothing at kAngle180 and kAngle270.
    return isLine ? 2 : kAngleCount;
}

} // namespace

const std::vector<Cell>& shapeCells(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
    // One cell at {0, 0}. It is static because the function returns a reference, which must
    // outlive the call.
    static const std::vector<Cell> originAlone(1);
    if (!isKnown(shape))
        return originAlone;
    const Rotations& rotations = cellTable()[shape];
    // A shape with one entry gives it for any angle, even one out of range.
    if (rotations.size() == 1)
        return rotations.front();
    // The number of entries differs by shape: Line2 and Line5 list two, so at kAngle180 they cover
    // the origin alone, while Line3 lists four, the last two repeating the first two.
    return angle >= 0 && angle < std::ssize(rotations) ? rotations[angle] : originAlone;
}

std::vector<Cell> shapeSquares(_SHAPE_INDEX shape) {
    // The cases hold the same cells as the table's unturned entries and differ only in order. That
    // order decides which squares BoxNode::removeFromId keeps, so reordering a list changes what a
    // cut-down piece looks like.
    switch (shape) {
    case kShapeCorner:
        return {{0, 0}, {0, 1}, {1, 0}};
    case kShapeT:
        return {{0, 0}, {-1, 0}, {1, 0}, {0, 1}};
    case kShapeLine3:
        return {{0, 0}, {1, 0}, {-1, 0}};
    case kShapeU:
        return {{0, 0}, {1, 0}, {-1, 0}, {-1, 1}, {1, 1}};
    case kShapeBigSquare:
        return {{0, 0}, {1, 0}, {-1, 0}, {1, 1}, {0, 1}, {-1, 1}, {1, 2}, {0, 2}, {-1, 2}};
    case kShapeBigCorner:
        return {{0, 0}, {1, 0}, {-1, 0}, {-1, 1}, {-1, 2}};
    case kShapeLine5:
        return {{0, 0}, {1, 0}, {-1, 0}, {-2, 0}, {2, 0}};
    default:
        // An unknown shape gives nine cells, all on the origin.
        return isKnown(shape) ? shapeCells(shape, kAngle0) : std::vector<Cell>(kMaxSquares);
    }
}

std::optional<Cell> originFromMiddle(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
    // Line3 and Line5 reach equally far on both sides of the origin, so the way is zero at every
    // angle, including those at which drawnBounds would yield nothing.
    if (isCentredOnOrigin(shape) || shape == kShapeLine3 || shape == kShapeLine5)
        return Cell{};
    const std::optional<Bounds> bounds = drawnBounds(shape, angle, placedAngles(shape));
    if (!bounds)
        return std::nullopt;
    // In half cells the middle lies at low + high, and the way back to the origin is its negative.
    // An unturned Line4 spans columns -1 to 2, which gives -1: its origin is half a cell left of
    // the middle.
    return Cell{} - bounds->low - bounds->high;
}

std::optional<Cell> originFromBase(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
    // The centred shapes are measured unturned, so every angle is accepted for them.
    const std::optional<Bounds> bounds =
        drawnBounds(shape, isCentredOnOrigin(shape) ? kAngle0 : angle, placedAngles(shape));
    if (!bounds)
        return std::nullopt;
    // The lower edge lies half a cell below the middle of the lowest row. An L at kAngle90 reaches
    // down to row -1, which gives 1 + 2 = 3: its origin is one and a half cells above the base.
    return Cell{-bounds->low.col - bounds->high.col, 1 - 2 * bounds->low.row};
}
