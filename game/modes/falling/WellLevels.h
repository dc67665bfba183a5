#pragma once

// The points of the falling-block modes, and what their levels ask and grant.

namespace falling {

/// What a piece earns that clears this many rows.
[[nodiscard]] constexpr int pointsFor(int rows) {
    constexpr int kPerRow = 110, kPerPiece = 10;
    return rows == 1 ? kPerRow : rows * kPerRow + kPerPiece;
}

/// The seconds in which a piece falls one row, until a level has been passed.
constexpr float kFirstFallInterval = 1.1f;

/// The same after that, in a mode that gains `gainPerLevel` seconds with each level.
[[nodiscard]] float fallInterval(int level, float gainPerLevel);

/// The score that ends a level of Falling Blocks, from the one that ended the level before.
[[nodiscard]] int tapTarget(int level, int previousTarget);

/// The seconds of play between two rising rows of Falling Blocks.
[[nodiscard]] float riseInterval(int level);

/// The points that a level of Classic Well asks on top of those before it.
[[nodiscard]] int classicLevelPoints(int level);

/// How many rows a level-up clears from a stack of this height.
[[nodiscard]] constexpr int classicBonusRows(int height) {
    return height < 10 ? 1 : 2;
}
[[nodiscard]] constexpr int tapBonusRows(int level, int height) {
    return level < 7 ? 0 : level < 16 ? 1 : classicBonusRows(height);
}

} // namespace falling
