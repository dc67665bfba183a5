#pragma once

#include "sdk/ad/config/CfgLimit.h"

#include <memory>
#include <string>
#include <vector>

namespace zuviru::ad {

/// One ad unit of an ad network.
struct Placement {
    struct SpecialCfg {
        void parse(const Tree& entry);

        std::string renderType;
    };

    void parse(const Tree& entry);
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] bool isBidding() const { return bidding == 1; }

    std::string agent;        ///< The name of the source that lists it.
    std::string strategyName; ///< The last strategy that it was bound to.
    std::string code;
    std::string unitid;
    std::string type;
    std::string sid; ///< What strategies call it.
    std::string model;
    int bidding = 0;
    int priority = 0;
    int ecpm = 0; ///< What a thousand shows earn. A bid replaces it.
    int failNum = 0;
};

using Placements = std::vector<std::shared_ptr<Placement>>;

/// An ad network, with its credentials and its placements.
struct ADSource {
    void parse(const Tree& entry);

    /// The JSON that Java starts the network with.
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::string toString(const std::string& apiUrl, const std::string& domainUrl) const;

    std::string name;
    std::string appid;
    std::string appkey;
    Placements placements;
    CfgLimit limit;
};

/// The SDK's own ad network.
inline constexpr const char* kOwnSource = "Vorn";

/// Highest ecpm first.
void sortByEcpm(Placements& placements);

} // namespace zuviru::ad
