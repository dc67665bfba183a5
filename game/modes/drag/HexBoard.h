#pragma once

#include "game/modes/common/RandomPicks.h"
#include "game/pieces/Cell.h"

#include <array>
#include <cstddef>
#include <span>

/// The hexagon pieces are known by their types, 1 to 17.
inline constexpr int kHexPieceTypes = 17;

/// The cells of a piece from its anchor, which comes first. Any other type is a single cell.
[[nodiscard]] std::span<const Cell> hexPieceCells(int type);

/// Two types share each colour; the colours are numbered from 1.
[[nodiscard]] constexpr int hexColourOf(int type) {
    return type / 2 + 1;
}

/// The board of 61 hexagons, in a grid of 9 x 9 whose columns lean to the left. A cell holds the type of the piece that
/// filled it.
class HexBoard {
public:
    static constexpr int kSide = 9;
    static constexpr int kEmpty = 0;
    using Values = std::array<int, std::size_t{kSide} * kSide>;

    enum class Direction { Row, Column, Diagonal };

    /// The full lines of a board.
    struct Clearing {
        int lines = 0;
        /// Each once, line by line: the columns, then the rows, then the diagonals.
        std::vector<Cell> cells;
        /// For each cell, whether it stands at the very start of its line in the grid.
        std::vector<bool> startsLine;
    };

    HexBoard() = default;
    /// In the order of `indexOf`. What lies outside the hexagon is left out.
    explicit HexBoard(const Values& values);
    /// Row by row from the bottom; missing values are empty.
    [[nodiscard]] static HexBoard fromRows(const std::vector<int>& values);

    [[nodiscard]] static constexpr bool exists(Cell cell) {
        const bool inGrid = cell.col >= 0 && cell.col < kSide && cell.row >= 0 && cell.row < kSide;
        return inGrid && cell.col - cell.row <= kSide / 2 && cell.row - cell.col <= kSide / 2;
    }
    [[nodiscard]] static constexpr int indexOf(Cell cell) { return cell.col * kSide + cell.row; }
    /// Column by column, as are all lists of cells here.
    [[nodiscard]] static std::vector<Cell> allCells();
    [[nodiscard]] static std::vector<Cell> lineThrough(Cell cell, Direction direction);

    [[nodiscard]] const Values& values() const { return mValues; }
    [[nodiscard]] int at(Cell cell) const { return exists(cell) ? mValues[indexOf(cell)] : kEmpty; }
    /// A cell that does not exist stays empty.
    void set(Cell cell, int type);
    [[nodiscard]] std::vector<Cell> filledCells() const;
    [[nodiscard]] std::vector<Cell> cellsOfColour(int colour) const;

    /// The cells that a piece would cover with its anchor there; none when it does not fit.
    [[nodiscard]] std::vector<Cell> placement(int type, Cell anchor) const;
    [[nodiscard]] bool fitsAnywhere(int type) const;
    [[nodiscard]] Clearing fullLines() const;

    /// The blocks of a random line through a random block.
    [[nodiscard]] std::vector<Cell> drawBonusLine(const Draw& draw) const;

    friend bool operator==(const HexBoard&, const HexBoard&) = default;

private:
    Values mValues{};
};

/// The type of a new piece for a tray's slot. An easy deal has a small piece in each.
[[nodiscard]] int drawHexPiece(int slot, int level, bool easy, const Draw& draw);

/// Cells for meteors that hit nothing: all different, and none of them a target.
[[nodiscard]] std::vector<Cell> drawHexDecoys(const std::vector<Cell>& targets, int count, const Draw& draw);
