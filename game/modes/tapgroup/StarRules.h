#pragma once

// The numbers and draws of star popping.

#include "game/modes/common/GroupBoard.h"
#include "game/modes/common/RandomPicks.h"

#include <algorithm>
#include <array>

namespace stars {

inline constexpr int kColours = 5;

/// The props, by their numbers in the bar.
enum class Prop { None = 0, Bomb, Paint, Reset, Lightning };

inline constexpr std::array kProps{Prop::Bomb, Prop::Paint, Prop::Reset, Prop::Lightning};

[[nodiscard]] constexpr int numberOf(Prop prop) {
    return static_cast<int>(prop);
}
/// A prop's place in the player's stocks.
[[nodiscard]] constexpr int indexOf(Prop prop) {
    return numberOf(prop) - 1;
}
/// In diamonds.
[[nodiscard]] constexpr int priceOf(Prop prop) {
    return prop == Prop::Lightning ? 50 : 10;
}

/// The score that a level must end with. It runs on from level to level.
[[nodiscard]] constexpr int targetFor(int level) {
    return level == 1 ? 1000 : (10 * level + 1950) * level - 1440;
}

/// The bonus at the end of a round, for leaving few blocks.
[[nodiscard]] constexpr int bonusFor(int blocksLeft) {
    return blocksLeft <= 0 ? 1500 : std::max(0, 1500 - 15 * blocksLeft * blocksLeft);
}

/// The two groups in the top row that the tutorial has the player pop.
[[nodiscard]] std::vector<Cell> tutorialPair();
[[nodiscard]] std::vector<Cell> tutorialRow();

[[nodiscard]] int drawColour(const Draw& draw);
/// A cell of the tutorial's board: its two groups are fixed, and nothing of their colours touches them.
[[nodiscard]] int drawTutorialColour(Cell cell, const Draw& draw);

/// Gives every block a new colour, again and again until there is a pair. Two of the blocks must touch.
/// Returns their cells in the order in which to show the change.
std::vector<Cell> recolour(GroupBoard& board, const Draw& draw);

/// The filled cells that a bomb on `center` takes.
[[nodiscard]] std::vector<Cell> blastCells(const GroupBoard& board, Cell center);

/// Meteors never reach the two top rows.
[[nodiscard]] std::vector<Cell> pickMeteorTargets(const GroupBoard& board, int count, const Draw& draw);
[[nodiscard]] Cell drawMeteorDecoy(const std::vector<Cell>& targets, const Draw& draw);

} // namespace stars
