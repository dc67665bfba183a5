#pragma once

// The prop that strikes every block of one colour, leaping from each to the next.

#include "engine/scene/Node.h"
#include "game/pieces/Cell.h"

/// Where a lightning's flashes and beams go, and what it does to a block.
struct Lightning {
    engine::Node* parent = nullptr;
    int z = 0;
    float beamThickness = 1;
    std::function<engine::Vec2(Cell)> centerOf;
    std::function<void(Cell)> destroy;

    /// Strikes `first` and then the other cells in a random order, one every 0.1 s, and waits once more.
    [[nodiscard]] engine::Action chain(std::vector<Cell> cells, Cell first) const;
};

/// A flash on a struck block; `then` follows a moment later.
void addStrike(engine::Node* parent, engine::Vec2 position, int z, std::function<void()> then, float scale = 1);

/// A beam in one of the colours "red", "yellow", "blue", "green" and "purple".
void addBeam(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int z, const std::string& colour,
             float thickness);

/// Shakes the manager and crackles for as long as `cover`, which lies over the board meanwhile, is on the stage.
void rumbleWhileShown(engine::Node* manager, engine::Node* cover);

/// The two frames that flicker in place of the prop's icon while it waits for its target.
[[nodiscard]] engine::Node* createLightningGlow();
