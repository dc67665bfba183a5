#pragma once

#include "game/modes/common/GroupBoard.h"

#include <optional>

/// The board of a level, from its map, whose tiles 1 to 5 are the colours. A map that is missing, too large, or that
/// has other tiles, blocks in the air or no move is reported and gives nothing.
[[nodiscard]] std::optional<GroupBoard> loadLevelBoard(int level);
