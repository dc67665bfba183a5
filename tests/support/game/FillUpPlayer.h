#pragma once

#include "game/modes/tapgroup/FillUpManage.h"

#include <algorithm>

namespace support {

/// What an eager player taps next: a prop block if there is one, else the largest group.
inline Cell bestFillUpTap(const FillUpManage& game) {
    if (const std::vector<Cell> props = fillup::propCells(game.board); !props.empty())
        return props.front();
    return std::ranges::max(game.board.cells(), {}, [&game](Cell cell) { return game.boxGet(cell).size(); });
}

} // namespace support
