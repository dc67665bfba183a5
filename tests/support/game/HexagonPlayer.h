#pragma once

#include "game/modes/drag/AngleManage.h"
#include "tests/support/game/GameTest.h"

namespace support {

/// Drags the piece of a slot so that its anchor comes to lie on a cell.
inline void dragHexagon(HeadlessGame& game, int slot, Cell anchor) {
    const auto* manager = game.manager<AngleManage>();
    const engine::Vec2 start = manager->slotPoint(slot);
    const engine::Node* piece = manager->trayPiece(slot);
    game.press(start);
    // It grows when it is taken, and settles under the finger with the first move.
    game.moveTo(start);
    game.moveTo(start + manager->posToposition(anchor) - piece->position());
    game.release();
}

} // namespace support
