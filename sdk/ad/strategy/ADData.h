#pragma once

#include "sdk/ad/config/CfgLimit.h"

#include <cstdint>
#include <map>
#include <string>

namespace zuviru::ad {

/// Today's shows by ad type and by network, and the time played: what the limits of each ad type are tested against.
/// A day's counts last until the first start on a later date.
class ADData {
public:
    using Counts = std::map<std::string, int>;

    static ADData* getInstance();

    void init();
    /// Restores the counts from what `toString` wrote. A text that breaks off keeps what came before.
    void parse(const std::string& text);
    [[nodiscard]] std::string toString() const;
    void saveData() const;

    void showAD(const std::string& agent, const std::string& type);
    [[nodiscard]] bool isLimited(const std::string& type) const;
    /// The shows left today; -1 for a type without a daily maximum.
    [[nodiscard]] int getLimitNum(const std::string& type) const;
    [[nodiscard]] bool isReportLimited(const std::string& agent, const std::string& type, int limit) const;
    void setLimit(CfgLimit limit);

    void updateTime(int seconds, bool active);
    /// True once in every reload interval of active time.
    bool canReloadFailedAD();
    void reloadFailedAD();

private:
    void restoreAgents(const Tree& document);
    void restoreTypes(const Tree& document);
    [[nodiscard]] bool isTooSoon(const std::string& type) const;
    [[nodiscard]] int showsOf(const std::string& type) const;

    // The last shows, in seconds since 1970. `adTime` is that of an interstitial or a video, whichever came later.
    std::int64_t adTime = 0;
    std::int64_t plaqueTime = 0;
    std::int64_t videoTime = 0;
    std::int64_t splashTime = 0;
    std::int64_t totalSecond = 0; ///< Played, over all days.
    int failedReloadSeconds = 0;
    std::map<std::string, Counts> adNums; ///< By network, then by type.
    Counts adShowNums;
    CfgLimit cfgLimit;
};

/// Adds the tree's integer member `key` to `out`, if it has one and `out` has none.
void checkParam(const std::string& key, ADData::Counts& out, const Tree& tree);

} // namespace zuviru::ad
