#pragma once

// The words that flash up after a good move, and the stamp of a level that is passed.

#include "engine/actions/Action.h"
#include "engine/graphics/Sprite.h"

#include <string>

inline constexpr const char* kGoodPraise = "zan.png";
inline constexpr const char* kGreatPraise = "great.png";
inline constexpr const char* kLevelPassedPraise = "guoguan.png";

/// The picture of one of those names in the current language.
[[nodiscard]] engine::Sprite* createPraise(const std::string& name);

/// Fades out and in three times.
[[nodiscard]] engine::Action blinkThrice(float secondsEachWay);

/// How a praise comes and goes: it blinks, shrinks, holds still and fades.
struct PraiseMotion {
    float scale = 0.84f;
    float blink = 0.08f;
    float endScale = 0.7f;
    float hold = 0.52f;
    float fade = 0.3f;
};

/// Shows a praise, which removes itself.
void showPraise(engine::Node* parent, const std::string& name, const engine::Placement& placement,
                const PraiseMotion& motion = {});

/// Plays the sound that goes with `kGoodPraise` or `kGreatPraise`.
void playPraiseSound(const std::string& name);

/// What clearing that many lines at once earns; null for fewer than two.
[[nodiscard]] constexpr const char* praiseForLines(int lines) {
    return lines >= 3 ? kGreatPraise : lines == 2 ? kGoodPraise : nullptr;
}

/// A clearing is not praised when a level-up is about to outshine it, unless it alone was worth the target.
[[nodiscard]] constexpr bool deservesPraise(int score, int points, int target) {
    return score < target || points >= target;
}
