#pragma once

// Where the menu and the in-game scene find the modes.

#include "game/data/GameMode.h"
#include "game/pieces/BaseManage.h"

/// A new manager for a mode that is played in the in-game scene; null for any other.
[[nodiscard]] BaseManage* createManager(GameMode mode);

/// A new scene in which the mode is played.
[[nodiscard]] engine::Scene* createModeScene(GameMode mode);
