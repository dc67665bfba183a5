#pragma once

// What the ad layer remembers in the preferences about each strategy, and the markers that start a new day of it.

#include <cstdint>
#include <string>

namespace zuviru::ad {

/// A number kept as text in the preferences. Missing or unreadable, it is 0.
class StoredNumber {
public:
    explicit StoredNumber(std::string key) : mKey(std::move(key)) {}

    [[nodiscard]] std::int64_t get() const;
    /// Reaches the file with the next `savePreferences`.
    void set(std::int64_t value) const;

private:
    std::string mKey;
};

/// Saves once this thread has let go of the `ADLock`.
void savePreferences();

class StrategyCounters {
public:
    explicit StrategyCounters(std::string strategyName) : mName(std::move(strategyName)) {}

    [[nodiscard]] StoredNumber shows() const { return StoredNumber(mName + "showNum"); }
    /// The ads that were clicked today, however often each.
    [[nodiscard]] StoredNumber clicks() const { return StoredNumber(mName + "clickNum"); }
    /// The clicks on that placement's last clicked ad.
    [[nodiscard]] StoredNumber clicksOn(const std::string& sid) const { return StoredNumber(mName + sid + "clickNum"); }
    [[nodiscard]] StoredNumber showEcpm() const { return StoredNumber(mName + "_showEcpm"); }
    [[nodiscard]] StoredNumber clickEcpm() const { return StoredNumber(mName + "_clickEcpm"); }

    /// Clears the day's shows and clicks, and the clicks on one placement.
    void resetDay(const std::string& sid) const;

    /// Notes, at the first launch of a day, that the counters are yesterday's.
    static void noteLaunch();
    [[nodiscard]] static bool areOutOfDate();
    static void markUpToDate();

private:
    std::string mName;
};

/// When this run began, in seconds since 1970.
[[nodiscard]] inline StoredNumber launchTime() {
    return StoredNumber("launch_time");
}

/// Whether a count has reached a limit, where a limit below 1 stands for none.
[[nodiscard]] inline bool hasReached(std::int64_t count, int limit) {
    return limit > 0 && count >= limit;
}

} // namespace zuviru::ad
