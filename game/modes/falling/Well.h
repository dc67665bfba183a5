#pragma once

// The rules of a well of blocks, which both falling-block modes share.

#include "game/modes/common/RandomPicks.h"
#include "game/pieces/Shapes.h"

#include <optional>
#include <span>
#include <vector>

inline constexpr Cell kStepLeft{-1, 0}, kStepRight{1, 0}, kStepUp{0, 1}, kStepDown{0, -1};

/// The first step of a straight way.
[[nodiscard]] constexpr Cell unitStep(Cell way) {
    return {(way.col > 0) - (way.col < 0), (way.row > 0) - (way.row < 0)};
}

/// A pose of a falling piece: its shape and rotation, and the cell of its origin.
struct _POINT_TIP {
    _SHAPE_INDEX shape = kNoShape;
    _ANGLE_INDEX angle = kAngle0;
    int col = 0;
    int row = 0;

    [[nodiscard]] Cell origin() const { return {col, row}; }
    [[nodiscard]] _POINT_TIP moved(Cell step) const { return {shape, angle, col + step.col, row + step.row}; }
    /// The origin comes first.
    [[nodiscard]] std::vector<Cell> cells() const;
    [[nodiscard]] bool covers(Cell cell) const;

    friend bool operator==(const _POINT_TIP&, const _POINT_TIP&) = default;
};

/// The square and the single block look the same from every side, and are never turned.
[[nodiscard]] constexpr bool isTurnable(_SHAPE_INDEX shape) {
    return shape != kShapeSquare && shape != kShapeSingle;
}

/// A block on its way to another cell. One that starts below the floor is new.
struct BlockMove {
    Cell from;
    Cell to;
};

/// The blocks in a well, which is open at the top. A cell's value is 0 when it is empty, and otherwise 1 more than its
/// block's colour.
class Well {
public:
    /// The way in which a turning piece may be pushed to make it fit.
    enum class Kick { Down = -1, Up = 1 };

    Well() = default;
    /// `values` are in the order of `indexOf`. They may be too few or too many; what is missing is empty.
    Well(int columns, int rows, std::span<const int> values = {});

    [[nodiscard]] int columns() const { return mColumns; }
    [[nodiscard]] int rows() const { return mRows; }
    [[nodiscard]] const std::vector<int>& values() const { return mValues; }
    [[nodiscard]] int indexOf(Cell cell) const { return cell.col * mRows + cell.row; }
    [[nodiscard]] bool hasColumn(int col) const { return col >= 0 && col < mColumns; }
    [[nodiscard]] bool contains(Cell cell) const { return hasColumn(cell.col) && cell.row >= 0 && cell.row < mRows; }
    /// 0 outside the well.
    [[nodiscard]] int at(Cell cell) const { return contains(cell) ? mValues[indexOf(cell)] : 0; }
    [[nodiscard]] bool isFilled(Cell cell) const { return at(cell) > 0; }
    /// Column by column.
    [[nodiscard]] std::vector<Cell> filledCells() const;

    /// The row of a column's highest block; -1 when it has none.
    [[nodiscard]] int getTopHeight(int col) const;
    /// The height of the tallest column.
    [[nodiscard]] int getChessTop() const;
    /// The highest block of every column that has one.
    [[nodiscard]] std::vector<Cell> getLevelUpBox() const;
    /// From the bottom up.
    [[nodiscard]] std::vector<int> fullRows() const;
    /// Whether a cell is empty and no chain of empty neighbours leads from it to the open air.
    [[nodiscard]] bool isBlankOfUnFill(Cell cell) const;
    /// How many of these cells are shut in like that.
    [[nodiscard]] int getBlankOfUnFill(const std::vector<Cell>& cells) const;

    /// Whether the piece is between the walls, above the floor and on no block. It may stick out at the top.
    [[nodiscard]] bool fits(const _POINT_TIP& pose) const;
    /// Whether it also fits after each single step of a straight way.
    [[nodiscard]] bool canSlide(_POINT_TIP pose, Cell way) const;
    /// Whether no block hangs over it.
    [[nodiscard]] bool isTheTop(const _POINT_TIP& pose) const;
    /// Where it comes to rest when it falls straight down.
    [[nodiscard]] _POINT_TIP landing(_POINT_TIP pose) const;
    /// The pose after some quarter turns, pushed off whatever is in its way; nothing when there is no room.
    [[nodiscard]] std::optional<_POINT_TIP> afterTurn(_POINT_TIP pose, int quarters, Kick kick) const;

    void set(Cell cell, int value) { mValues[indexOf(cell)] = value; }
    /// Turns a piece into blocks, and gives their cells. What sticks out at the top is lost.
    std::vector<Cell> lock(const _POINT_TIP& pose);
    /// Lets everything above these rows, which have been emptied, sink into them.
    std::vector<BlockMove> collapse(const std::vector<int>& emptiedRows);
    /// Pushes a row with one to three holes in from below; nothing when a column already reaches the top.
    std::optional<std::vector<BlockMove>> raise(const Draw& draw);
    /// Closes every gap in the lowest rows, as far up as any block lies, with blocks that push in from below.
    std::vector<BlockMove> completeRows(int count, const Draw& draw);

private:
    BlockMove moveBlock(Cell from, Cell to);
    BlockMove addBlock(Cell from, Cell to, const Draw& draw);
    void completeColumn(int col, int height, const Draw& draw, std::vector<BlockMove>& moves);

    int mColumns = 0;
    int mRows = 0;
    std::vector<int> mValues;
};
