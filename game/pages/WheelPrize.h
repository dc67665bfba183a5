#pragma once

#include "game/data/TableReaders.h"

#include <optional>

/// What one segment of the lucky wheel holds.
struct WheelPrize {
    static constexpr int kSegments = 8;

    enum class Kind { Diamonds, DiamondsForVideo, Prop };

    Kind kind = Kind::Diamonds;
    int prop = 0; ///< 1 to 4, for a prop.
    int least = 0, most = 0;

    /// Nothing when the segment's row is missing or makes no sense.
    [[nodiscard]] static std::optional<WheelPrize> of(const kz::NumberTable& table, int segment);

    /// The segment that a draw below 100 falls on.
    [[nodiscard]] static int segmentFor(const kz::NumberTable& table, int draw);
};
