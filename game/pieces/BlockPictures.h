#pragma once

#include <string>

/// The block colours are numbered from 0: blue, green, purple, pink, yellow.
constexpr int kBlockColours = 5;

/// Any number as one of the colours.
[[nodiscard]] constexpr int blockColour(int number) {
    return (number % kBlockColours + kBlockColours) % kBlockColours;
}

enum class BlockLook { Normal, Dimmed, Highlighted };

/// The picture file of a square block. A colour beyond the five wraps round.
[[nodiscard]] std::string blockPicture(int colour, BlockLook look = BlockLook::Normal);
