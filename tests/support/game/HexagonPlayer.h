#pragma once

#include "game/modes/drag/AngleManage.h"
#include "tests/support/game/GameTest.h"

namespace support {

inline constexpr Cell kHexagonCentre{4, 4};

/// The three lines through the centre, which itself is free.
inline HexBoard threeLinesButTheCentre() {
    using Direction = HexBoard::Direction;
    HexBoard board;
    for (const Direction direction : {Direction::Row, Direction::Column, Direction::Diagonal}) {
        for (const Cell cell : HexBoard::lineThrough(kHexagonCentre, direction))
            board.set(cell, direction == Direction::Row ? 2 : 8);
    }
    board.set(kHexagonCentre, HexBoard::kEmpty);
    return board;
}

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
