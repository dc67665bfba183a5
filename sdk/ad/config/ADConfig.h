#pragma once

#include "sdk/ad/config/ADPosition.h"
#include "sdk/ad/config/ADSource.h"
#include "sdk/ad/config/ADStrategy.h"
#include "sdk/ad/config/CfgLimit.h"

#include <map>
#include <memory>
#include <string>

namespace zuviru::ad {

template <typename Entry>
using ByName = std::map<std::string, std::shared_ptr<Entry>>;

/// The entry of that name, or null.
template <typename Entry>
[[nodiscard]] std::shared_ptr<Entry> findByName(const ByName<Entry>& entries, const std::string& name) {
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : entry->second;
}

/// The JSON document that drives the ad layer, parsed. Of two entries with one name, the first counts.
class ADConfig {
public:
    /// Null for a text without sources or without positions. The flags only choose the milestone to report: whether
    /// the text came from the network, and whether that was this device's first fetch.
    [[nodiscard]] static std::shared_ptr<ADConfig> create(const std::string& text, bool isNet, bool isNew);

    /// A value of the wrong type ends the reading; what came before it stays, and may be enough.
    bool parse(const std::string& text, bool isNet, bool isNew);
    /// Drops the strategies that no position names.
    void fixStrategy();

    [[nodiscard]] bool isConfigEqual(const std::shared_ptr<ADConfig>& other) const;
    [[nodiscard]] std::shared_ptr<ADPosition> getPositionByName(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<ADAutoPosition> getAutoPositionByName(const std::string& name) const;
    [[nodiscard]] int getAdInviladTimes() const { return adInvalidTimes; }

    std::string rawText;
    int debug = 0; ///< 1 in the packaged document keeps it in use, and nothing is fetched.
    std::string md5;
    std::string userLabel;
    int update = 1800;    ///< 0 gives a failing fetch up instead of waiting to try again.
    int expires = 10800;  ///< Seconds until the next fetch is allowed.
    int userInterval = 0; ///< Seconds between user refreshes; 0 for none.
    int adInvalidTimes = 45;
    int isNewUser = 0;
    std::string sid;
    ByName<ADSource> sources;
    ByName<ADStrategy> strategies;
    ByName<ADPosition> positions;
    ByName<ADAutoPosition> autoPositions;
    CfgLimit limit;

private:
    void read(const Tree& document);
    void addPosition(const std::shared_ptr<ADPosition>& position);
};

} // namespace zuviru::ad
