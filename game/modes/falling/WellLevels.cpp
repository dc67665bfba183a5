/*
 * Works out pace and score demands from the level number alone, by formulas and a table. No state
 * is kept, so `tapTarget` has to be given the previous target.
 */
#include "game/modes/falling/WellLevels.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace falling {
namespace {

constexpr float kShortestFallInterval = 0.2f;
constexpr int kFirstTapTarget = 300;

double tapLevelPoints(int level) {
    if (level <= 10)
        return 500 * std::pow(1.18, level - 1);
    if (level <= 30)
        return 2218 * std::pow(1.052, level - 10);
    return 5885 * std::pow(0.995, level - 30);
}

} // namespace

float fallInterval(int level, float gainPerLevel) {
    return std::max(kFirstFallInterval - gainPerLevel * static_cast<float>(level), kShortestFallInterval);
}

int tapTarget(int level, int previousTarget) {
    if (level <= 1)
        return kFirstTapTarget;
    // Level 2 after a target of 300 adds 500 * 1.18 = 590, and 890 is rounded to 900.
    const int sum = static_cast<int>(previousTarget + tapLevelPoints(level));
    // The first ten targets are rounded to hundreds, and the later ones cut to tens.
    return level <= 10 ? (sum + 50) / 100 * 100 : sum / 10 * 10;
}

float riseInterval(int level) {
    constexpr float kNever = 99999;
    constexpr int kLevelsPerBand = 5;
    constexpr float kByBand[] = {kNever, 25, 22, 20, 18, 17, 16, 15, 10};
    // Levels 1 to 5 use the first entry, level 6 waits 25 seconds, and from level 41 on the clamp
    // keeps the last entry, 10.
    return kByBand[std::clamp<int>((level - 1) / kLevelsPerBand, 0, std::size(kByBand) - 1)];
}

int classicLevelPoints(int level) {
    if (level <= 8)
        return 200 * level + 1000;
    return level <= 15 ? 300 * level + 1200 : 500 * level + 1500;
}

} // namespace falling
