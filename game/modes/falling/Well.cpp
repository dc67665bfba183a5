/*
 * Keeps the grid of settled blocks and answers where a piece fits, turns and lands. A falling
 * piece is only a pose that is tested against the grid, and it becomes part of it through `lock`.
 * Row 0 is the floor, and the values lie column by column from the bottom up, an order that
 * `collapse` and `raise` depend on when they shift blocks in place. The methods that shift blocks
 * change the grid at once and return the moves they made, in the order they made them.
 */
#include "game/modes/falling/Well.h"

#include "game/pieces/BlockPictures.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr int kMostHoles = 3;

/// The pushes that a turning piece tries, in order.
std::vector<Cell> kicksOf(_SHAPE_INDEX shape, Well::Kick kick) {
    // The enum's value serves as the step itself. A T with `Kick::Down` tries {0, 0}, {-1, 0}, {1,
    // 0}, {-1, -1} and {0, -1}.
    const int way = static_cast<int>(kick);
    std::vector<Cell> kicks = {{}, kStepLeft, kStepRight};
    if (shape == kShapeT || shape == kShapeS)
        kicks.push_back({way, way});
    if (shape == kShapeT || shape == kShapeLine4 || shape == kShapeZ || shape == kShapeLine3)
        kicks.push_back({0, way});
    return kicks;
}

} // namespace

std::vector<Cell> _POINT_TIP::cells() const {
    std::vector<Cell> covered = shapeCells(shape, angle);
    for (Cell& cell : covered)
        cell = cell + origin();
    return covered;
}

bool _POINT_TIP::covers(Cell cell) const {
    return std::ranges::count(shapeCells(shape, angle), cell - origin()) > 0;
}

Well::Well(int columns, int rows, std::span<const int> values)
    : mColumns(columns), mRows(rows), mValues(values.begin(), values.end()) {
    mValues.resize(static_cast<std::size_t>(columns) * rows);
}

std::vector<Cell> Well::filledCells() const {
    std::vector<Cell> cells;
    for (int index = 0; index < std::ssize(mValues); ++index) {
        // Undoes `indexOf`: with 20 rows, index 45 is column 2, row 5. A default well has no
        // values, so the division by zero rows never happens.
        if (mValues[index] > 0)
            cells.push_back({index / mRows, index % mRows});
    }
    return cells;
}

int Well::getTopHeight(int col) const {
    int row = mRows - 1;
    while (row >= 0 && !isFilled({col, row}))
        --row;
    return row;
}

int Well::getChessTop() const {
    int height = 0;
    for (const Cell top : getLevelUpBox())
        height = std::max(height, top.row + 1);
    return height;
}

std::vector<Cell> Well::getLevelUpBox() const {
    std::vector<Cell> tops;
    for (int col = 0; col < mColumns; ++col) {
        if (const int row = getTopHeight(col); row >= 0)
            tops.push_back({col, row});
    }
    return tops;
}

std::vector<int> Well::fullRows() const {
    std::vector<int> full;
    for (int row = 0; row < mRows; ++row) {
        int col = 0;
        // Stops at the right wall without a bounds check, because `isFilled` is false outside the
        // well.
        while (isFilled({col, row}))
            ++col;
        if (col == mColumns)
            full.push_back(row);
    }
    return full;
}

// Spreads from the cell through its empty neighbours. Cells outside the well are skipped, so walls
// and floor count as closed. A filled or outside starting cell leaves the set empty and gives
// false.
bool Well::isBlankOfUnFill(Cell cell) const {
    std::set<Cell> hollow;
    for (std::vector<Cell> pending = {cell}; !pending.empty();) {
        const Cell next = pending.back();
        pending.pop_back();
        if (!contains(next) || isFilled(next) || !hollow.insert(next).second)
            continue;
        // Above its column's highest block a cell is open to the air, so the whole hollow is open.
        if (next.row > getTopHeight(next.col))
            return false;
        for (const Cell step : {kStepLeft, kStepRight, kStepDown, kStepUp})
            pending.push_back(next + step);
    }
    return !hollow.empty();
}

int Well::getBlankOfUnFill(const std::vector<Cell>& cells) const {
    return static_cast<int>(std::ranges::count_if(cells, [this](Cell cell) { return isBlankOfUnFill(cell); }));
}

bool Well::fits(const _POINT_TIP& pose) const {
    return std::ranges::all_of(shapeCells(pose.shape, pose.angle), [&](Cell offset) {
        const Cell cell = pose.origin() + offset;
        return hasColumn(cell.col) && cell.row >= 0 && !isFilled(cell);
    });
}

// The starting pose itself is not tested. A way of {3, 0} tests three poses, and a zero way gives
// true.
bool Well::canSlide(_POINT_TIP pose, Cell way) const {
    for (const Cell end = pose.origin() + way; pose.origin() != end;) {
        pose = pose.moved(unitStep(end - pose.origin()));
        if (!fits(pose))
            return false;
    }
    return true;
}

bool Well::isTheTop(const _POINT_TIP& pose) const {
    return std::ranges::all_of(pose.cells(), [this](Cell cell) { return cell.row >= getTopHeight(cell.col); });
}

_POINT_TIP Well::landing(_POINT_TIP pose) const {
    // Ends at the floor at the latest, because `fits` refuses negative rows.
    while (canSlide(pose, kStepDown))
        --pose.row;
    return pose;
}

std::optional<_POINT_TIP> Well::afterTurn(_POINT_TIP pose, int quarters, Kick kick) const {
    pose.angle = turned(pose.angle, quarters);
    // The unpushed pose comes first, so a piece shifts only when it cannot turn on the spot.
    for (const Cell push : kicksOf(pose.shape, kick)) {
        if (fits(pose.moved(push)))
            return pose.moved(push);
    }
    return std::nullopt;
}

std::vector<Cell> Well::lock(const _POINT_TIP& pose) {
    std::vector<Cell> cells = pose.cells();
    // `set` does not check its cell, so whatever sticks out must go before the loop writes. Filled
    // cells are dropped too, which keeps their blocks.
    std::erase_if(cells, [this](Cell cell) { return !contains(cell) || isFilled(cell); });
    for (const Cell cell : cells)
        set(cell, blockColour(pose.shape) + 1);
    return cells;
}

std::vector<BlockMove> Well::collapse(const std::vector<int>& emptiedRows) {
    std::vector<BlockMove> moves;
    for (const Cell cell : filledCells()) {
        // With rows 2 and 4 emptied, a block in row 5 sinks to row 3 and one in row 3 to row 2.
        // Lower blocks move first, so each target is already free.
        const auto drop = std::ranges::count_if(emptiedRows, [cell](int row) { return row < cell.row; });
        if (drop > 0)
            moves.push_back(moveBlock(cell, {cell.col, cell.row - static_cast<int>(drop)}));
    }
    return moves;
}

std::optional<std::vector<BlockMove>> Well::raise(const Draw& draw) {
    std::set<int> holes;
    // Draws one to three columns. Repeated columns merge in the set, so there may be fewer holes
    // than draws.
    for (int left = draw() % kMostHoles + 1; left > 0; --left)
        holes.insert(draw() % mColumns);
    // Checked before any block moves, so a refused rise leaves the grid as it was.
    if (getChessTop() == mRows)
        return std::nullopt;

    std::vector<BlockMove> moves;
    const std::vector<Cell> blocks = filledCells();
    // Goes backwards to move the upper blocks of a column first. Otherwise each block would
    // overwrite the one above it.
    for (auto cell = blocks.rbegin(); cell != blocks.rend(); ++cell)
        moves.push_back(moveBlock(*cell, *cell + kStepUp));
    for (int col = 0; col < mColumns; ++col) {
        if (!holes.contains(col))
            moves.push_back(addBlock({col, -1}, {col, 0}, draw));
    }
    return moves;
}

std::vector<BlockMove> Well::completeRows(int count, const Draw& draw) {
    const int height = std::min(getChessTop(), count);
    std::vector<BlockMove> moves;
    for (int col = 0; col < mColumns; ++col)
        completeColumn(col, height, draw, moves);
    return moves;
}

// With height 3 and a block only in row 0, that block moves to row 2, and new ones come from rows
// -1 and -2 to rows 1 and 0.
void Well::completeColumn(int col, int height, const Draw& draw, std::vector<BlockMove>& moves) {
    // Each gap takes the nearest block beneath it. Below the floor there is always one more.
    Cell source{col, height};
    for (Cell gap{col, height - 1}; gap.row >= 0; --gap.row) {
        do
            --source.row;
        while (source.row >= 0 && !isFilled(source));
        if (source != gap)
            moves.push_back(source.row < 0 ? addBlock(source, gap, draw) : moveBlock(source, gap));
    }
}

BlockMove Well::moveBlock(Cell from, Cell to) {
    set(to, std::exchange(mValues[indexOf(from)], 0));
    return {from, to};
}

// `from` lies below the floor and has no place in the grid, so unlike in `moveBlock` it is never
// read or cleared.
BlockMove Well::addBlock(Cell from, Cell to, const Draw& draw) {
    set(to, draw() % kBlockColours + 1);
    return {from, to};
}
