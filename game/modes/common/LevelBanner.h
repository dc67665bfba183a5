#pragma once

// What opens a level and what lies between two.

#include "engine/actions/Action.h"
#include "engine/graphics/Label.h"

/// Large words that can be read over a board.
[[nodiscard]] engine::Label* createBannerLabel(std::string text);

/// "Level 3" and "Goal 2300", in the current language.
[[nodiscard]] engine::Label* createLevelLabel(int level);
[[nodiscard]] engine::Label* createGoalLabel(int target);

/// Reports that a level has begun; the first does so with a fanfare.
void announceLevel(int level);

/// A banner's label rises, does `meanwhile`, fades and removes itself.
[[nodiscard]] engine::Action bannerMotion(engine::Action meanwhile);

/// Both labels, which rise from `start`, stay a moment and remove themselves.
void showLevelBanner(engine::Node* parent, engine::Vec2 start, int level, int target, int z = 4);

/// Whether a gift is offered after this level of the tap-group modes: after 4, 6, 8 and so on.
[[nodiscard]] constexpr bool earnsLevelGift(int level) {
    return level > 3 && level % 2 == 0;
}

/// Shows the ad that follows a level, unless this is the first level-up of a game.
void openLevelWinAd(int level);
