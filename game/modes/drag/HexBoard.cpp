/*
 * Holds the rules of the hexagon board: piece shapes, the fitting test, the search for full lines
 * and the random draws. Searches over the board start from `allCells()` and are narrowed by
 * `those`, so their results keep its column-by-column order. The queries only return cells; the
 * values change through `set`, which ignores anything outside the hexagon.
 */
#include "game/modes/drag/HexBoard.h"

#include <algorithm>

namespace {

// Entry `type - 1` belongs to `type`, and the order matters: `drawHexPiece` relies on types 1 to 6
// having at most three cells, and `hexColourOf` derives the colour from the number.
const std::array<std::vector<Cell>, kHexPieceTypes> kPieces{{
    {{0, 0}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {-1, 0}, {1, 0}},
    {{0, 0}, {-1, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
    {{0, 0}, {-1, 0}, {1, 0}, {2, 1}},
    {{0, 0}, {0, 1}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 1}, {2, 2}, {2, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {-1, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
    {{0, 0}, {1, 1}, {2, 0}, {2, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {2, 1}},
}};

constexpr int kMiddle = HexBoard::kSide / 2;

bool holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::count(cells, cell) > 0;
}

template <typename Predicate>
std::vector<Cell> those(std::vector<Cell> cells, Predicate wanted) {
    std::erase_if(cells, std::not_fn(wanted));
    return cells;
}

} // namespace

std::span<const Cell> hexPieceCells(int type) {
    return kPieces[type >= 1 && type <= kHexPieceTypes ? type - 1 : 0];
}

// Going through `set` leaves the grid cells outside the hexagon at 0, so they cannot make two
// equal boards compare as different.
HexBoard::HexBoard(const Values& values) {
    for (const Cell cell : allCells())
        set(cell, values[indexOf(cell)]);
}

// The list runs by rows but `indexOf` by columns, so each index becomes a cell first: entry 11 is
// {2, 1}, which is stored at 19.
HexBoard HexBoard::fromRows(const std::vector<int>& values) {
    HexBoard board;
    for (int i = 0; i < std::ssize(values); ++i)
        board.set({i % kSide, i / kSide}, values[i]);
    return board;
}

std::vector<Cell> HexBoard::allCells() {
    std::vector<Cell> cells;
    for (int i = 0; i < kSide * kSide; ++i) {
        if (const Cell cell{i / kSide, i % kSide}; exists(cell))
            cells.push_back(cell);
    }
    return cells;
}

// Along a diagonal col and row grow together, so the two differences from `cell` are equal.
std::vector<Cell> HexBoard::lineThrough(Cell cell, Direction direction) {
    return those(allCells(), [=](Cell other) {
        const Cell way = other - cell;
        return direction == Direction::Row ? way.row == 0
                                           : (direction == Direction::Column ? way.col == 0 : way.col == way.row);
    });
}

void HexBoard::set(Cell cell, int type) {
    if (exists(cell))
        mValues[indexOf(cell)] = type;
}

std::vector<Cell> HexBoard::filledCells() const {
    return those(allCells(), [this](Cell cell) { return at(cell) != kEmpty; });
}

// Starting from the filled cells matters, because `hexColourOf(kEmpty)` is 1 and empty cells would
// otherwise count as colour 1.
std::vector<Cell> HexBoard::cellsOfColour(int colour) const {
    return those(filledCells(), [=, this](Cell cell) { return hexColourOf(at(cell)) == colour; });
}

// One blocked cell rejects the whole piece. Each piece has at least one cell, so an empty list can
// only mean that it does not fit.
std::vector<Cell> HexBoard::placement(int type, Cell anchor) const {
    std::vector<Cell> cells;
    for (const Cell offset : hexPieceCells(type)) {
        if (!exists(anchor + offset) || at(anchor + offset) != kEmpty)
            return {};
        cells.push_back(anchor + offset);
    }
    return cells;
}

bool HexBoard::fitsAnywhere(int type) const {
    return std::ranges::any_of(allCells(), [=, this](Cell anchor) { return !placement(type, anchor).empty(); });
}

HexBoard::Clearing HexBoard::fullLines() const {
    Clearing clearing;
    for (const Direction direction : {Direction::Column, Direction::Row, Direction::Diagonal}) {
        for (int i = 0; i < kSide; ++i) {
            // The middle row crosses every column and every diagonal, and the middle column every row.
            const std::vector<Cell> line =
                lineThrough(direction == Direction::Row ? Cell{kMiddle, i} : Cell{i, kMiddle}, direction);
            if (std::ranges::any_of(line, [this](Cell cell) { return at(cell) == kEmpty; }))
                continue;
            ++clearing.lines;
            // A cell on a crossing is kept only for the first line that clears it, while `lines`
            // still counts both lines.
            for (const Cell cell : those(line, [&](Cell each) { return !holds(clearing.cells, each); })) {
                clearing.cells.push_back(cell);
                // Only lines that reach the edge of the grid have such a cell: row 2 starts at col
                // 0, but row 6 starts at col 2 and gets no mark.
                clearing.startsLine.push_back((direction == Direction::Row ? cell.col : cell.row) == 0);
            }
        }
    }
    return clearing;
}

std::vector<Cell> HexBoard::drawBonusLine(const Draw& draw) const {
    const std::vector<Cell> picked = pickSome(filledCells(), 1, draw);
    if (picked.empty())
        return {};
    return those(lineThrough(picked.front(), static_cast<Direction>(draw() % 3)),
                 [this](Cell cell) { return at(cell) != kEmpty; });
}

// Easy deals give type 1, then 2 or 3, then 4 to 6 by slot. Otherwise level 1 draws from types 1
// to 6 and later levels from all 17.
int drawHexPiece(int slot, int level, bool easy, const Draw& draw) {
    constexpr int kFirstLevelTypes = 6;
    if (!easy)
        return draw() % (level == 1 ? kFirstLevelTypes : kHexPieceTypes) + 1;
    return slot == 0 ? 1 : (slot == 1 ? draw() % 2 + 2 : draw() % 3 + 4);
}

std::vector<Cell> drawHexDecoys(const std::vector<Cell>& targets, int count, const Draw& draw) {
    std::vector<Cell> decoys;
    // Repeats until enough cells are found, so `count` must not exceed the cells of the hexagon
    // that are not targets.
    while (std::ssize(decoys) < count) {
        const Cell cell{draw() % HexBoard::kSide, draw() % HexBoard::kSide};
        if (HexBoard::exists(cell) && !holds(targets, cell) && !holds(decoys, cell))
            decoys.push_back(cell);
    }
    return decoys;
}
