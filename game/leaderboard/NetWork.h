#pragma once

#include <string>

/// Downloads the leaderboard lists and their avatars into `RankScene`. Requests and parsing are done by worker threads;
/// what they find is put in place on the engine thread, so that no worker shares `GameData` with it.
class NetWork {
public:
    /// For `getRankData`: every list that has no row of the player's yet.
    static constexpr int kListsWithoutOwnRow = 2;

    static NetWork* getInstance();

    /// Starts the download of one list or, for any other number, as `kListsWithoutOwnRow` says.
    static void getRankData(int list);
    /// Starts `sendRankData` on a thread of its own.
    static void getInfoByType(int list);
    /// Downloads a list, and blocks meanwhile. Without a reply the list stays as it is.
    static void sendRankData(int list);
    /// Replaces a list with what a reply holds. A reply that is not JSON empties it, and gives false.
    static bool parseRankData(const std::string& text, int list);

    /// Starts to fetch an avatar for the row of that device. Engine thread only.
    static void getUserIcon(const std::string& address, const std::string& imei, int list);

    [[nodiscard]] static bool isConnectNet() { return true; }
};
