#pragma once

/// The game's modes, by the numbers that the statistics know them by.
enum class GameMode {
    Falling = 0,        ///< Falling Blocks: tap where the piece shall land.
    Square = 1,         ///< Drag & Fit on the 8 x 8 board, and its variant Three at a Time.
    Stars = 2,          ///< Tap & Pop.
    Hexagon = 3,        ///< Drag and fit on the board of 61 hexagons.
    FillUp = 4,         ///< Tap groups against the clock.
    FallingButtons = 5, ///< Classic Well, steered with buttons on a screen of its own.
    Levels = 7,         ///< Puzzles: the map of fixed levels.
};
