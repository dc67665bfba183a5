#pragma once

#include "game/modes/falling/Well.h"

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

/// The same drawing of a well, as high as its blocks reach.
inline std::vector<std::string> drawingOf(const Well& well) {
    std::vector<std::string> drawing(well.getChessTop(), std::string(well.columns(), '.'));
    for (const Cell cell : well.filledCells())
        drawing[drawing.size() - 1 - cell.row][cell.col] = '#';
    return drawing;
}

} // namespace support
