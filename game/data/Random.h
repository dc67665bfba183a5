#pragma once

// The one source of the game's random draws.

#include <functional>

namespace kz {

/// The next draw, from 0 to RAND_MAX.
int random();

/// The next draw modulo `limit`, which must be positive.
int randomBelow(int limit);

/// Seeds the system's generator with the time of day.
void seedRandomWithTime();

/// Puts `source` in the place of the system's generator, which the SDK's threads also draw from and seed: a game can
/// only be played again draw for draw with a source of its own. An empty function brings the system's back.
void setRandomSource(std::function<int()> source);

} // namespace kz
