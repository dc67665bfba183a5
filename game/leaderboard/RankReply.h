#pragma once

#include "game/leaderboard/InfoData.h"

#include <optional>

/// What the leaderboard server says of one list. Any member that is missing or of the wrong type counts as absent.
struct RankReply {
    /// Rows beyond these are dropped, so that no reply makes sorting take longer than a frame.
    static constexpr std::size_t kMostRows = 2000;

    /// The player's own rows, and then the others.
    std::vector<InfoData> rows;
    /// Absent only when the reply is no object.
    std::optional<std::vector<RankPrize>> prizes;
    /// The id of the current prize round.
    std::optional<int> round;

    /// Nothing when the text is not JSON. The list's number is for the log.
    [[nodiscard]] static std::optional<RankReply> parse(const std::string& text, int list);
};
