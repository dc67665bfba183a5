#pragma once

// The blocks of the fill-up board and the effects on it.

#include "engine/animation/Rig.h"
#include "engine/graphics/Sprite.h"
#include "game/modes/tapgroup/FillUpRules.h"

namespace fillup {

/// The largest scale of a score's pop-up.
inline constexpr float kPopUpSwell = 1.5f;

/// The middle of the multiplier ring.
[[nodiscard]] engine::Vec2 ringCenter();

[[nodiscard]] engine::Sprite* createBlock(int colour);

/// Both appear and then idle. The preview is the larger one, for the middle of the ring.
[[nodiscard]] engine::Skeleton* createPropBlock(Prop prop);
[[nodiscard]] engine::Skeleton* createPropPreview(Prop prop);

/// How a block squashes and stretches when it lands.
[[nodiscard]] engine::Action bounce();

/// The colour's name among the lightning's beams.
[[nodiscard]] const char* beamName(int colour);

// Each of these plays by itself and then leaves its parent.

[[nodiscard]] engine::Node* createClearEffect(int colour);
[[nodiscard]] engine::Node* createRecolourEffect(int colour);
[[nodiscard]] engine::Node* createReshuffleFlash();
[[nodiscard]] engine::Node* createCrossBlast();
/// Reads "300", or with a multiplier "150 x2".
[[nodiscard]] engine::Node* createScorePopUp(int points, int colour, int multiple, float rise);

} // namespace fillup
