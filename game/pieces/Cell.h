#pragma once

#include <compare>

/// A place on a grid, or a step between two places. Columns run to the right and rows upward.
struct Cell {
    int col = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.col - b.col, a.row - b.row}; }
    // clang-tidy takes the literal 0 that the defaulted comparison checks its result against for a null pointer.
    friend constexpr auto operator<=>(const Cell&, const Cell&) = default; // NOLINT(modernize-use-nullptr)
};
