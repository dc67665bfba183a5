#pragma once

#include "game/modes/falling/Well.h"

#include <algorithm>
#include <string>

namespace support {

/// A well whose lowest rows are drawn as text from the top down: '#' is a block.
inline Well wellOf(int columns, int rows, const std::vector<std::string>& drawing) {
    Well well(columns, rows);
    for (int row = 0; row < std::ssize(drawing); ++row) {
        for (int col = 0; col < columns; ++col)
            well.set({col, row}, drawing[drawing.size() - 1 - row].at(col) == '#' ? 1 + (col / 2 + row / 2) % 5 : 0);
    }
    return well;
}

/// Puts into a well's record a game far from its target, in which only pieces of `shape` are waiting.
template <typename Record>
void saveWell(Record& record, const std::vector<std::string>& rows, _SHAPE_INDEX shape) {
    std::ranges::copy(wellOf(record.kColumns, record.kRows, rows).values(), record.board.begin());
    record.isSave = true;
    record.level = 1;
    record.target = 100000;
    record.shape = kNoShape;
    record.next = {shape, shape, shape};
}

/// The same drawing of a well, as high as its blocks reach.
inline std::vector<std::string> drawingOf(const Well& well) {
    std::vector<std::string> drawing(well.getChessTop(), std::string(well.columns(), '.'));
    for (const Cell cell : well.filledCells())
        drawing[drawing.size() - 1 - cell.row][cell.col] = '#';
    return drawing;
}

} // namespace support
