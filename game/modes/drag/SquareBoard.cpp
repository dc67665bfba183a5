/*
 * Implements the rules of the square board without any display: where pieces fit, which lines are
 * full, and how cells are filled and emptied. Fitting and line tests all rest on `isFree`, which
 * treats cells off the board as not free. `fullLines` only reports lines; emptying them is a
 * separate step through `take`. The two functions at the end draw queue pieces and set the number
 * of bonus blocks.
 */
#include "game/modes/drag/SquareBoard.h"

#include <algorithm>
#include <utility>

namespace {

/// The queue deals the shapes below this one.
constexpr int kQueueShapes = 10;

} // namespace

// Rows skip the cells of full columns, so each cell comes once: a column and a row together give 8
// + 7 = 15 cells. A second `take` of the crossing would only return 0.
std::vector<Cell> FullLines::cellsInClearingOrder() const {
    std::vector<Cell> cells;
    for (const int col : columns) {
        for (int row = 0; row < SquareBoard::kSide; ++row)
            cells.push_back({col, row});
    }
    for (const int row : rows) {
        for (int col = 0; col < SquareBoard::kSide; ++col) {
            if (std::ranges::find(columns, col) == columns.end())
                cells.push_back({col, row});
        }
    }
    return cells;
}

SquareBoard SquareBoard::fromList(const std::vector<int>& values) {
    SquareBoard board;
    // The list must be in the order of `indexOf`, column by column.
    std::copy_n(values.begin(), std::min(values.size(), board.mValues.size()), board.mValues.begin());
    return board;
}

std::vector<Cell> SquareBoard::allCells() {
    std::vector<Cell> cells;
    cells.reserve(std::size_t{kSide} * kSide);
    for (int index = 0; index < kSide * kSide; ++index)
        cells.push_back({index / kSide, index % kSide});
    return cells;
}

bool SquareBoard::isFree(Cell cell) const {
    // The bounds are tested first because `at` does not check them itself.
    return cell.col >= 0 && cell.col < kSide && cell.row >= 0 && cell.row < kSide && at(cell) <= 0;
}

std::vector<Cell> SquareBoard::filledCells() const {
    std::vector<Cell> cells = allCells();
    std::erase_if(cells, [this](Cell cell) { return isFree(cell); });
    return cells;
}

std::vector<Cell> SquareBoard::freeCellsUnder(Piece piece, Cell origin) const {
    std::vector<Cell> cells;
    for (const Cell step : shapeCells(piece.shape, piece.angle)) {
        if (isFree(origin + step))
            cells.push_back(origin + step);
    }
    return cells;
}

std::vector<Cell> SquareBoard::placement(Piece piece, Cell origin) const {
    return fits(piece, origin) ? freeCellsUnder(piece, origin) : std::vector<Cell>();
}

// Tries the given angle only; other rotations need their own call.
bool SquareBoard::fitsAnywhere(Piece piece) const {
    return std::ranges::any_of(allCells(), [&](Cell origin) { return fits(piece, origin); });
}

// Columns and rows are tested on the same unchanged board, so a crossing cell counts towards both.
FullLines SquareBoard::fullLines() const {
    FullLines lines;
    for (int line = 0; line < kSide; ++line) {
        if (isFull({line, 0}, {0, 1}))
            lines.columns.push_back(line);
        if (isFull({0, line}, {1, 0}))
            lines.rows.push_back(line);
    }
    return lines;
}

void SquareBoard::fill(const std::vector<Cell>& cells, _SHAPE_INDEX shape) {
    // Shapes from 10 upwards reuse the colours of the first ten: shape 13 is stored as 4. The
    // added 1 keeps shape 0 apart from an empty cell.
    for (const Cell cell : cells)
        mValues[indexOf(cell)] = shape % kQueueShapes + 1;
}

int SquareBoard::take(Cell cell) {
    return std::exchange(mValues[indexOf(cell)], 0);
}

bool SquareBoard::fits(Piece piece, Cell origin) const {
    return std::ranges::all_of(shapeCells(piece.shape, piece.angle), [&](Cell step) { return isFree(origin + step); });
}

bool SquareBoard::isFull(Cell start, Cell step) const {
    for (Cell cell = start; cell.col < kSide && cell.row < kSide; cell = cell + step) {
        if (isFree(cell))
            return false;
    }
    return true;
}

Piece drawQueuePiece(const Draw& draw, std::optional<_SHAPE_INDEX> forced) {
    // The shape is drawn even when one is forced, so forcing does not change how many draws are
    // used.
    const _SHAPE_INDEX shape = forced.value_or(_SHAPE_INDEX{draw() % kQueueShapes});
    if (shape == kShapeSquare || shape == kShapeSingle)
        return {shape, kAngle0};
    // Straight lines look the same after half a turn, so two angles cover them.
    const int angles = shape == kShapeLine3 || shape == kShapeLine4 ? 2 : int{kAngleCount};
    return {shape, _ANGLE_INDEX{draw() % angles}};
}

int bonusBlocksFor(int level) {
    constexpr int kFewest = 4;
    constexpr int kMost = 6;
    // Gives 4 blocks below level 3, 5 for levels 3 to 5, and 6 from level 6 on.
    return std::min(kFewest + level / 3, kMost);
}
