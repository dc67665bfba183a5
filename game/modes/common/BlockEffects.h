#pragma once

// What the boards show when blocks go and points come.

#include "engine/actions/Action.h"
#include "engine/graphics/Label.h"

#include <functional>

/// Why a block leaves the board.
enum class Removal {
    Line = 1,
    Bonus = 2, ///< After a level, or for a revive.
};

/// A flash, and a burst in the block's colour, which is numbered from 0.
void burstBlock(engine::Node* parent, engine::Vec2 position, int colour, Removal removal, float flashScale = 1.7f);

/// Points that swell over a cell and fly up to the score with a trail. `arrived` is called as they vanish there.
void flyPoints(engine::Node* parent, engine::Vec2 position, int points, float scale,
               std::function<void()> arrived = {});

/// The same for the screens with a gift gauge: the points set off at once, and shrink on their way.
void sendPointsToScore(engine::Node* parent, engine::Vec2 position, int points, float seconds, float endScale);

/// The step that takes the block at `index` of a bonus off the board. The first three go one by one to rising notes,
/// and all others together after them.
[[nodiscard]] engine::Action bonusRemoval(int index, std::function<void()> remove);

/// Counts a label up in at most a second, in place of whatever it was doing. A lower number is shown at once.
void countUp(engine::TextNode* label, int from, int to);

/// The steps alone, for a label that shows `from`.
[[nodiscard]] engine::Action countingSteps(engine::TextNode* label, int from, int to);
