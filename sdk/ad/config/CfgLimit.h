#pragma once

#include "sdk/core/Tree.h"

#include <map>
#include <string>
#include <vector>

namespace zuviru::ad {

/// The "limit" block of the configuration: show limits and timings, overall and for each ad type.
struct CfgLimit {
    static constexpr int kDefaultPreload = 2;
    static constexpr int kDefaultTimeout = 8;
    static constexpr int kDefaultReLoadInterval = 90;
    static constexpr int kDefaultCheckInvalidInterval = 60;

    /// Both throw on a value of the wrong type, and keep what was read before it.
    void parse(const Tree& block);
    void parse(const std::string& text);

    /// Seconds between two shows; for banners and icons, the refresh period. -1 when not set, as are the next two.
    [[nodiscard]] int getLimitTimes(const std::string& type) const { return valueAt(type, 0, -1); }
    /// Shows a day.
    [[nodiscard]] int getMaxNums(const std::string& type) const { return valueAt(type, 1, -1); }
    /// Seconds of play before the first show.
    [[nodiscard]] int getDelayTimes(const std::string& type) const { return valueAt(type, 2, -1); }
    /// Ads to keep loaded.
    [[nodiscard]] int getPreloadNum(const std::string& type) const { return valueAt(type, 3, preload); }
    /// Seconds that a load may take.
    [[nodiscard]] int getTimeoutTime(const std::string& type) const { return valueAt(type, 4, defaultTimeoutTime); }
    /// Loads that may run at once.
    [[nodiscard]] int getThreadNum(const std::string& type) const { return valueAt(type, 5, defaultThreadNum); }

    std::map<std::string, std::vector<int>> perType;
    int adInterval = -1; ///< Seconds after any interstitial or video, for types without an interval of their own.
    int preload = kDefaultPreload;
    int defaultTimeoutTime = kDefaultTimeout;
    int defaultThreadNum = 2;
    int shield = 0; ///< 1 counts failures against placements, so that those which keep failing are left out.
    int reLoadInterval = kDefaultReLoadInterval;
    int checkInvalidInterval = kDefaultCheckInvalidInterval;
    std::string videoTitle;

private:
    [[nodiscard]] int valueAt(const std::string& type, std::size_t index, int fallback) const;
};

} // namespace zuviru::ad
