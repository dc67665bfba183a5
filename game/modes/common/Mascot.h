#pragma once

#include "engine/animation/Rig.h"

/// The figure that watches a game from the gift gauge.
class Mascot : public engine::Armature {
public:
    static constexpr int kZ = 3;

    /// Adds it as "people", standing about in one of its first `stands` ways.
    static Mascot* addTo(engine::Node* manager, int stands);
    bool init(int stands);

    void stand();
    /// The cheer that goes with a praise.
    void cheerFor(std::string_view praise);
    /// Plays an animation once and then stands again; `then` runs in between, unless the animation is interrupted.
    void perform(const std::string& animation, std::function<void()> then = {});

private:
    int mStands = 1;
};
