/*
 * Keeps the colours of a grid in one vector, column after column, finds groups of equal neighbours
 * in it and closes the gaps that popping leaves. `fall` has to come before `closeColumns`, which
 * judges a column by its bottom cell alone. Both change the colours at once and return the moves
 * in the order made, so that a caller can repeat them with its blocks.
 */
#include "game/modes/common/GroupBoard.h"

#include <algorithm>

GroupBoard::GroupBoard(int columns, int rows)
    : mColumns(columns), mRows(rows), mColours(static_cast<std::size_t>(columns) * rows, kEmpty) {}

bool GroupBoard::contains(Cell cell) const {
    return cell.col >= 0 && cell.col < mColumns && cell.row >= 0 && cell.row < mRows;
}

std::vector<Cell> GroupBoard::cells() const {
    std::vector<Cell> all;
    all.reserve(mColours.size());
    for (int col = 0; col < mColumns; ++col) {
        for (int row = 0; row < mRows; ++row)
            all.push_back({col, row});
    }
    return all;
}

std::vector<Cell> GroupBoard::filledCells() const {
    std::vector<Cell> filled = cells();
    std::erase_if(filled, [this](Cell cell) { return at(cell) == kEmpty; });
    return filled;
}

std::vector<Cell> GroupBoard::filledCellsDownward() const {
    std::vector<Cell> filled = filledCells();
    // Negating the row turns the order round within a column while the columns still go from left
    // to right.
    std::ranges::sort(filled, {}, [](Cell cell) { return Cell{cell.col, -cell.row}; });
    return filled;
}

std::vector<Cell> GroupBoard::cellsOf(int colour) const {
    std::vector<Cell> found = cells();
    std::erase_if(found, [this, colour](Cell cell) { return at(cell) != colour; });
    return found;
}

std::vector<Cell> GroupBoard::groupAt(Cell cell) const {
    std::vector<Cell> group;
    fillFrom(cell, group);
    return group;
}

// `group` is also the record of visited cells, which ends the recursion. An empty start cell would
// gather the empty cells joined to it, so callers that want blocks check the colour first.
void GroupBoard::fillFrom(Cell cell, std::vector<Cell>& group) const {
    group.push_back(cell);
    for (const Cell step : kSteps) {
        const Cell next = cell + step;
        if (contains(next) && at(next) == at(cell) && std::ranges::find(group, next) == group.end())
            fillFrom(next, group);
    }
}

std::vector<Cell> GroupBoard::firstGroup() const {
    for (const Cell cell : cells()) {
        if (hasPartner(cell))
            return groupAt(cell);
    }
    return {};
}

bool GroupBoard::hasPartner(Cell cell) const {
    // Cells off the board read as empty, so edges need no check of their own; the first test keeps
    // two empty cells from passing as a pair.
    return at(cell) != kEmpty && std::ranges::any_of(kSteps, [&](Cell step) { return at(cell + step) == at(cell); });
}

bool GroupBoard::hasPair() const {
    return std::ranges::any_of(cells(), [this](Cell cell) { return hasPartner(cell); });
}

bool GroupBoard::hasNeighbours() const {
    return std::ranges::any_of(filledCells(), [this](Cell cell) {
        return std::ranges::any_of(kSteps, [&](Cell step) { return at(cell + step) != kEmpty; });
    });
}

// The two cells must differ, or the second `set` would wipe out the block. Both callers move only
// when the gap is above 0.
GroupBoard::Move GroupBoard::move(Cell from, Cell to) {
    set(to, at(from));
    set(from, kEmpty);
    return {from, to};
}

std::vector<GroupBoard::Move> GroupBoard::fall() {
    std::vector<Move> moves;
    for (int col = 0; col < mColumns; ++col) {
        int gap = 0;
        // Going upward means that each target has been vacated or was empty. A column 1, 0, 2, 0,
        // 3 moves row 2 to row 1 and then row 4 to row 2.
        for (int row = 0; row < mRows; ++row) {
            if (at({col, row}) == kEmpty)
                ++gap;
            else if (gap > 0)
                moves.push_back(move({col, row}, {col, row - gap}));
        }
    }
    return moves;
}

std::vector<GroupBoard::Move> GroupBoard::closeColumns() {
    std::vector<Move> moves;
    int gap = 0;
    for (int col = 0; col < mColumns; ++col) {
        // After a fall, an empty bottom cell means an empty column. If column 1 is empty, column 2
        // moves to 1 and column 3 to 2.
        if (at({col, 0}) == kEmpty)
            ++gap;
        // A full column ends the loop as well, since the row above the top reads as empty.
        for (int row = 0; gap > 0 && at({col, row}) != kEmpty; ++row)
            moves.push_back(move({col, row}, {col - gap, row}));
    }
    return moves;
}
