/*
 * Holds the random draws and cell choices of star popping, apart from anything on the screen. The
 * draws come from the caller's generator, so the same sequence gives the same result. Only
 * recolour changes the board; the others read it or work from a cell alone.
 */
#include "game/modes/tapgroup/StarRules.h"

namespace stars {
namespace {

constexpr int kTopRow = GroupBoard::kSide - 1;
constexpr int kMeteorRows = 8;

bool holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::count(cells, cell) > 0;
}

} // namespace

std::vector<Cell> tutorialPair() {
    return {{2, kTopRow}, {3, kTopRow}};
}

std::vector<Cell> tutorialRow() {
    return {{4, kTopRow}, {5, kTopRow}, {6, kTopRow}, {7, kTopRow}, {8, kTopRow}};
}

int drawColour(const Draw& draw) {
    return draw() % kColours + 1;
}

int drawTutorialColour(Cell cell, const Draw& draw) {
    if (holds(tutorialPair(), cell))
        return 1;
    if (holds(tutorialRow(), cell))
        return 2;
    // These are the neighbours of the two groups, beside and below them. They draw from 3 to 5, so
    // neither group can grow beyond its fixed cells.
    const bool touchesThem =
        (cell.row == kTopRow && cell.col >= 1) || (cell.row == kTopRow - 1 && cell.col >= 2 && cell.col <= 8);
    return touchesThem ? draw() % 3 + 3 : drawColour(draw);
}

std::vector<Cell> recolour(GroupBoard& board, const Draw& draw) {
    std::vector<Cell> cells = board.filledCells();
    do {
        for (const Cell cell : cells)
            board.set(cell, drawColour(draw));
    } while (!board.hasPair());
    // A shuffle in place: the cell at i changes places with one from 0 to i, itself included.
    for (int i = 1; i < std::ssize(cells); ++i)
        std::swap(cells[i], cells[draw() % (i + 1)]);
    return cells;
}

std::vector<Cell> blastCells(const GroupBoard& board, Cell center) {
    std::vector<Cell> cells = board.filledCells();
    // Diagonal neighbours count too, so a bomb takes up to nine blocks, and up to four in a
    // corner.
    std::erase_if(cells, [center](Cell cell) {
        return std::abs(cell.col - center.col) > 1 || std::abs(cell.row - center.row) > 1;
    });
    return cells;
}

std::vector<Cell> pickMeteorTargets(const GroupBoard& board, int count, const Draw& draw) {
    std::vector<Cell> candidates = board.filledCells();
    std::erase_if(candidates, [](Cell cell) { return cell.row >= kMeteorRows; });
    return pickSome(std::move(candidates), count, draw);
}

// The decoy may be an empty cell. The loop ends only if the targets leave some cell of the lower
// rows free.
Cell drawMeteorDecoy(const std::vector<Cell>& targets, const Draw& draw) {
    for (;;) {
        if (const Cell cell{draw() % GroupBoard::kSide, draw() % kMeteorRows}; !holds(targets, cell))
            return cell;
    }
}

} // namespace stars
