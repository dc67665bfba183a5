/*
 * Turns a level's tile map into a board, and hands it out only if it can be played as it stands.
 */
#include "game/modes/levelmap/LevelMaps.h"

#include "engine/base/Log.h"
#include "engine/graphics/TileMap.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Labels.h"

namespace {

std::optional<GroupBoard> boardOf(const engine::TileMap& map) {
    if (map.columns > GroupBoard::kSide || map.rows > GroupBoard::kSide)
        return std::nullopt;
    GroupBoard board(map.columns, map.rows);
    for (const Cell cell : board.cells()) {
        // The map counts its rows from the top and the board from the bottom: in a map of 9 rows,
        // board row 0 is tile row 8.
        const int tile = map.tileAt(map.layers.front(), cell.col, map.rows - 1 - cell.row);
        if (tile > kBlockColours)
            return std::nullopt;
        board.set(cell, tile);
    }
    // Any move from fall() means that a block hung in the air.
    return board.fall().empty() && board.hasPair() ? std::optional(board) : std::nullopt;
}

} // namespace

std::optional<GroupBoard> loadLevelBoard(int level) {
    const std::string file = kzTTFLabel::getNameByInt("tgmap/101%04d.tmx", level);
    const std::optional<engine::TileMap> map = engine::TileMap::load(file);
    if (!map)
        return std::nullopt;
    std::optional<GroupBoard> board = boardOf(*map);
    if (!board)
        engine::reportBadResource(file, "is no board that can be played");
    return board;
}
