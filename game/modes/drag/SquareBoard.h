#pragma once

// The rules of the 8 x 8 drag boards.

#include "game/modes/common/RandomPicks.h"
#include "game/pieces/Shapes.h"

#include <array>
#include <cstddef>
#include <vector>

/// A shape at a rotation.
struct Piece {
    _SHAPE_INDEX shape = kShapeSingle;
    _ANGLE_INDEX angle = kAngle0;

    friend bool operator==(const Piece&, const Piece&) = default;
};

/// The full rows and columns of a board. A cell on a crossing belongs to its column.
struct FullLines {
    std::vector<int> columns, rows;

    [[nodiscard]] int count() const { return static_cast<int>(columns.size() + rows.size()); }
    [[nodiscard]] bool empty() const { return count() == 0; }
    [[nodiscard]] std::vector<Cell> cellsInClearingOrder() const;
};

/// The blocks on the board. A cell's value is 0 when it is empty, and otherwise 1 more than its block's colour.
class SquareBoard {
public:
    static constexpr int kSide = 8;
    /// In the order of `indexOf`.
    using Values = std::array<int, std::size_t{kSide} * kSide>;

    SquareBoard() = default;
    explicit SquareBoard(const Values& values) : mValues(values) {}
    /// From a list that may be too short or too long; what is missing is empty.
    [[nodiscard]] static SquareBoard fromList(const std::vector<int>& values);

    [[nodiscard]] static constexpr int indexOf(Cell cell) { return cell.col * kSide + cell.row; }
    [[nodiscard]] static std::vector<Cell> allCells();

    [[nodiscard]] const Values& values() const { return mValues; }
    [[nodiscard]] int at(Cell cell) const { return mValues[indexOf(cell)]; }
    /// Whether the cell is on the board and empty.
    [[nodiscard]] bool isFree(Cell cell) const;
    /// Column by column.
    [[nodiscard]] std::vector<Cell> filledCells() const;

    /// The free ones among the cells that a piece would cover with its origin on `origin`.
    [[nodiscard]] std::vector<Cell> freeCellsUnder(Piece piece, Cell origin) const;
    /// All the cells that it would cover there, or none when it does not fit.
    [[nodiscard]] std::vector<Cell> placement(Piece piece, Cell origin) const;
    [[nodiscard]] bool fitsAnywhere(Piece piece) const;
    [[nodiscard]] FullLines fullLines() const;

    void fill(const std::vector<Cell>& cells, _SHAPE_INDEX shape);
    /// Empties a cell and gives the value that it had.
    int take(Cell cell);

private:
    [[nodiscard]] bool fits(Piece piece, Cell origin) const;
    [[nodiscard]] bool isFull(Cell start, Cell step) const;

    Values mValues{};
};

/// The next piece of Drag & Fit's queue. A shape that is `forced` takes the place of the drawn one.
[[nodiscard]] Piece drawQueuePiece(const Draw& draw, std::optional<_SHAPE_INDEX> forced = {});

/// How many blocks vanish on reaching a level.
[[nodiscard]] int bonusBlocksFor(int level);
