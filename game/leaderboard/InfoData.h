#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

/// One row of a leaderboard list.
struct InfoData {
    bool isSelf = false;
    std::string nickname;
    /// Null until the picture has arrived.
    std::shared_ptr<engine::Texture> avatar;
    std::string avatarUrl;
    /// The id of the player's device.
    std::string imei;
    /// From 1: the server's until the list is sorted, then the place in it.
    int rank = 0;
    int score = 0;
    /// What the page shows in the prize column.
    std::string total;
};

struct RankPrize {
    int award = 0, count = 0;

    friend bool operator==(const RankPrize&, const RankPrize&) = default;
};

/// The lists, by the numbers that the server knows them by.
inline constexpr int kStarList = 101, kHexagonList = 102, kFillUpList = 103;
inline constexpr std::array kRankLists{kStarList, kHexagonList, kFillUpList};

[[nodiscard]] constexpr bool isRankList(int list) {
    return list >= kStarList && list <= kFillUpList;
}
/// A list's place in whatever has one entry for each.
[[nodiscard]] constexpr int rankIndex(int list) {
    return list - kStarList;
}
