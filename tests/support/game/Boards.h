#pragma once

#include "game/modes/common/GroupBoard.h"

#include <string>

namespace support {

/// A board drawn as text from the top row down: digits are colours, anything else is empty.
inline GroupBoard groupBoard(const std::vector<std::string>& rows) {
    GroupBoard board(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (const Cell cell : board.cells()) {
        const char mark = rows[board.rows() - 1 - cell.row][cell.col];
        board.set(cell, mark >= '1' && mark <= '9' ? mark - '0' : GroupBoard::kEmpty);
    }
    return board;
}

} // namespace support
