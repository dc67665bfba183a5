#pragma once

#include "game/pieces/Cell.h"

#include <array>
#include <vector>

/// A board of coloured blocks on which groups are popped. Colours are numbered from 1.
class GroupBoard {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kSide = 10;
    /// From a cell to its neighbours.
    static constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

    struct Move {
        Cell from, to;

        friend bool operator==(const Move&, const Move&) = default;
    };

    explicit GroupBoard(int columns = kSide, int rows = kSide);

    [[nodiscard]] int columns() const { return mColumns; }
    [[nodiscard]] int rows() const { return mRows; }
    [[nodiscard]] bool contains(Cell cell) const;
    /// A cell's number in saves, and the tag of its block.
    [[nodiscard]] int keyOf(Cell cell) const { return cell.col * mRows + cell.row; }

    /// Whatever lies off the board is empty.
    [[nodiscard]] int at(Cell cell) const { return contains(cell) ? mColours[keyOf(cell)] : kEmpty; }
    void set(Cell cell, int colour) { mColours.at(keyOf(cell)) = colour; }

    // Lists of cells go column by column from the left, and upward unless they say otherwise.

    [[nodiscard]] std::vector<Cell> cells() const;
    [[nodiscard]] std::vector<Cell> filledCells() const;
    [[nodiscard]] std::vector<Cell> filledCellsDownward() const;
    [[nodiscard]] std::vector<Cell> cellsOf(int colour) const;

    /// The cell and all of its colour that are joined to it, depth first: left, right, below, above.
    [[nodiscard]] std::vector<Cell> groupAt(Cell cell) const;
    /// The first group of two or more; none when there is no pair.
    [[nodiscard]] std::vector<Cell> firstGroup() const;
    /// Whether a block has a neighbour of its colour.
    [[nodiscard]] bool hasPartner(Cell cell) const;
    [[nodiscard]] bool hasPair() const;
    /// Whether any two blocks touch, so that some colouring would give a pair.
    [[nodiscard]] bool hasNeighbours() const;

    /// Lets the blocks fall into the gaps below them.
    std::vector<Move> fall();
    /// After a fall, moves the columns left over the empty ones.
    std::vector<Move> closeColumns();

    friend bool operator==(const GroupBoard&, const GroupBoard&) = default;

private:
    void fillFrom(Cell cell, std::vector<Cell>& group) const;
    Move move(Cell from, Cell to);

    int mColumns, mRows;
    std::vector<int> mColours;
};

/// The points for popping a group of that many blocks.
[[nodiscard]] constexpr int pointsForGroup(int blocks) {
    return blocks > 0 ? 5 * blocks * blocks + 5 : 5;
}
