#pragma once

#include "engine/scene/Node.h"

/// Meteors fly from the red packet into the board: some at the blocks that they will destroy, and more for show.
struct MeteorRain {
    static constexpr int kDecoys = 20;

    engine::Vec2 origin;
    std::vector<engine::Vec2> targets, decoys;
    /// Called with the index of each target as its meteor strikes.
    std::function<void(std::size_t)> struck;
    /// Called when the last has had time to be seen; it is for this to take the blocks away.
    std::function<void()> finished;

    /// Draws how many blocks a rain aims at.
    [[nodiscard]] static int drawTargetCount();

    /// Runs as actions of the manager. `soundCounter`, which outlives it, picks each meteor's note.
    void start(engine::Node* manager, int& soundCounter) const;
};

/// Shows that a block has been struck: it glows with embers, under a flash.
void markMeteorHit(engine::Node* manager, engine::Node* block, float emberScale);
/// The blast in which a struck block goes.
void addMeteorBlast(engine::Node* parent, engine::Vec2 position);
