#pragma once

#include "game/data/TableReaders.h"

#include <array>
#include <optional>

class GameData;

/// One third of the multiplier ring.
struct FillUpStage {
    int popNum = 0;            ///< The clears that fill it.
    int multiple = 0;          ///< The multiplier that filling it grants,
    float eliminateTime = 0;   ///< the seconds that may pass between two clears,
    int multipleTime = 0;      ///< and the seconds that the multiplier lasts.
    std::vector<int> randList; ///< One of these is drawn for the save.
    float lightFactor = 0;     ///< Scales the points of a lightning.
};

/// What the four tables of the fill-up mode say.
struct FillUpConfig {
    static constexpr int kStages = 3;

    /// Nothing, and a line in the log that names the table, when no game could be played by them.
    [[nodiscard]] static std::optional<FillUpConfig> read(const GameData& data);

    /// Zero for a size that the table lacks.
    [[nodiscard]] int pointsFor(int blocks) const;

    int colNum = 0, rowNum = 0;
    int startTime = 0;
    int colourNum = 0;
    std::array<FillUpStage, kStages> stages;
    std::map<int, int> scoreTable; ///< Points by the size of a group.
    kz::NumberTable resetLayouts;  ///< Each row by row from the bottom, or empty.
};
