#pragma once

// What the fill-up board has beyond the rules of groups: prop blocks, and the cells that they reach.

#include "game/modes/common/GroupBoard.h"
#include "game/modes/common/RandomPicks.h"

#include <array>
#include <optional>

namespace fillup {

/// Numbered like the stages of the ring that earn them.
enum class Prop { Lightning, Reshuffle, Recolour };

inline constexpr int kColours = 5;
inline constexpr int kFirstPropValue = 10;

/// The only two blocks of their colour on the tutorial's board.
inline constexpr std::array<Cell, 2> kTutorialPair{{{1, 5}, {1, 6}}};
inline constexpr int kTutorialColour = 1;

// A cell's value is a colour, a prop block or nothing.

[[nodiscard]] constexpr bool isColour(int value) {
    return value >= 1 && value <= kColours;
}
[[nodiscard]] constexpr bool isProp(int value) {
    return value >= kFirstPropValue;
}
[[nodiscard]] constexpr int valueOf(Prop prop) {
    return kFirstPropValue + static_cast<int>(prop);
}
[[nodiscard]] constexpr Prop propOf(int value) {
    return Prop{value - kFirstPropValue};
}

[[nodiscard]] bool isInTutorialPair(Cell cell);

[[nodiscard]] std::vector<Cell> propCells(const GroupBoard& board);

/// The lowest of the colours that most blocks have.
[[nodiscard]] int mostFrequentColour(const GroupBoard& board);

/// Where a prop block drops: never on another, and if a few draws allow it, not into a large group.
[[nodiscard]] std::optional<Cell> drawDropCell(const GroupBoard& board, const Draw& draw);

/// The three by three cells around one, moved inward at the board's edge.
[[nodiscard]] std::vector<Cell> areaAround(const GroupBoard& board, Cell centre);

/// Prop blocks that go off together, each setting off those in its row and its column.
struct Blast {
    std::vector<Cell> props;
    std::vector<Cell> cleared; ///< All of those rows and columns.
};
[[nodiscard]] Blast blastFrom(const GroupBoard& board, Cell first);

} // namespace fillup
