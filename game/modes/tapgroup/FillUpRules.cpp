/*
 * Answers questions about a board without changing it: where a prop block may drop, which cells an
 * effect covers and which colour leads. The functions keep no state, and the random one takes its
 * source as an argument. Most of them filter the board's cells through `cellsWhere`.
 */
#include "game/modes/tapgroup/FillUpRules.h"

#include <algorithm>

namespace fillup {
namespace {

bool holds(const auto& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

bool areInLine(Cell a, Cell b) {
    return a.col == b.col || a.row == b.row;
}

std::vector<Cell> cellsWhere(const GroupBoard& board, auto condition) {
    std::vector<Cell> cells = board.cells();
    std::erase_if(cells, std::not_fn(condition));
    return cells;
}

} // namespace

bool isInTutorialPair(Cell cell) {
    return holds(kTutorialPair, cell);
}

std::vector<Cell> propCells(const GroupBoard& board) {
    return cellsWhere(board, [&board](Cell cell) { return isProp(board.at(cell)); });
}

// On a tie the lower colour wins, and a board without colours gives 1.
int mostFrequentColour(const GroupBoard& board) {
    int best = 1;
    for (int colour = 2; colour <= kColours; ++colour) {
        if (board.cellsOf(colour).size() > board.cellsOf(best).size())
            best = colour;
    }
    return best;
}

// The first 19 draws insist on a cell whose group has fewer than three blocks; from the 20th on,
// any cell without a prop block will do. The check for a board full of props is needed, as the
// loop would never end on one.
std::optional<Cell> drawDropCell(const GroupBoard& board, const Draw& draw) {
    constexpr int kChoosyDraws = 19;
    constexpr std::size_t kLargeGroup = 3;

    if (propCells(board).size() == board.cells().size())
        return std::nullopt;
    for (int draws = 1;; ++draws) {
        const Cell cell{draw() % board.columns(), draw() % board.rows()};
        if (!isProp(board.at(cell)) && (draws > kChoosyDraws || board.groupAt(cell).size() < kLargeGroup))
            return cell;
    }
}

// The centre is moved in from the border so that the area keeps its full 3 by 3: on 10 columns,
// column 0 becomes 1 and column 9 becomes 8.
std::vector<Cell> areaAround(const GroupBoard& board, Cell centre) {
    const auto inward = [](int place, int count) { return std::max(std::min(place, count - 2), 1); };
    const Cell middle{inward(centre.col, board.columns()), inward(centre.row, board.rows())};
    return cellsWhere(board, [middle](Cell cell) {
        return std::abs(cell.col - middle.col) <= 1 && std::abs(cell.row - middle.row) <= 1;
    });
}

Blast blastFrom(const GroupBoard& board, Cell first) {
    std::vector<Cell> chain{first};
    // The chain grows while it is walked, hence an index, which stays valid when the vector
    // reallocates. From (0, 0) it reaches a prop at (0, 5), and through that one another at (7,
    // 5).
    for (std::size_t next = 0; next < chain.size(); ++next) {
        for (const Cell prop : propCells(board)) {
            if (areInLine(prop, chain[next]) && !holds(chain, prop))
                chain.push_back(prop);
        }
    }
    const auto isReached = [&chain](Cell cell) {
        return std::ranges::any_of(chain, [cell](Cell prop) { return areInLine(prop, cell); });
    };
    return {chain, cellsWhere(board, isReached)};
}

} // namespace fillup
