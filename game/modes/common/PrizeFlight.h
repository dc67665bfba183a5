#pragma once

#include "engine/scene/Node.h"

/// A prize on its way to where the player keeps such things.
struct PrizeFlight {
    std::string picture;
    engine::Vec2 from, to;
    int z = 0;
    /// When it sets out, when it gets there, and when it has settled.
    float startScale = 1, arrivalScale = 1, endScale = 1;
    bool sounds = true;
};

/// Flies it for a second. Then it sparkles, `credit` runs and the game is saved. Should the manager leave the stage
/// before that, the prize is credited all the same; so `credit` touches only the game's data, and `shown`, which may
/// be empty, brings the screen up to date.
void flyPrize(engine::Node* manager, const PrizeFlight& flight, std::function<void()> credit,
              std::function<void()> shown = {});

/// The picture of prop 1 to 4, or of the meteor rain for 0.
[[nodiscard]] std::string propIcon(int number);
