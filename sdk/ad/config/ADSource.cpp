/*
 * Turns the entry of an ad network into its credentials, limits and placements, and writes sources
 * and placements back out as JSON. A source parses its own name first, because it then stamps that
 * name on each placement it collects. Sorting by ecpm is a separate step that parsing does not
 * take.
 */
#include "sdk/ad/config/ADSource.h"

#include "sdk/ad/ADText.h"
#include "sdk/ad/config/Entries.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

constexpr int kHeadlineBannerEcpm = 100;

Tree credentialsOf(const ADSource& source) {
    Tree tree;
    tree.put("name", source.name);
    tree.put("appid", source.appid);
    tree.put("appkey", source.appkey);
    return tree;
}

} // namespace

void Placement::SpecialCfg::parse(const Tree& entry) {
    getJsonString(entry, "renderType", renderType);
}

void Placement::parse(const Tree& entry) {
    getJsonString(entry, "code", code);
    getJsonString(entry, "unitid", unitid);
    getJsonString(entry, "type", type);
    getJsonString(entry, "sid", sid);
    getJsonString(entry, "model", model);
    getJsonInt(entry, "priority", priority);
    getJsonInt(entry, "ecpm", ecpm);
    // This has to follow the reading of ecpm, because it overrides the configured value: a
    // headline banner listed at 30 or at 500 ends up at 100 either way.
    if (contains(sid, "headline") && (namesBanner(type) || contains(type, "Banner"))) {
        ecpm = kHeadlineBannerEcpm;
    }
    getJsonInt(entry, "bidding", bidding);
}

std::string Placement::toString() const {
    Tree tree;
    tree.put("name", agent);
    tree.put("code", code);
    tree.put("sid", sid);
    tree.put("ecpm", std::to_string(ecpm));
    tree.put("priority", std::to_string(priority));
    tree.put("failNum", std::to_string(failNum));
    tree.put("bidding", std::to_string(bidding));
    return writeJson(tree);
}

void ADSource::parse(const Tree& entry) {
    getJsonString(entry, "name", name);
    getJsonString(entry, "appid", appid);
    getJsonString(entry, "appkey", appkey);
    readEntries<Placement>(entry, "placements", [this](const auto& placement) {
        placement->agent = name;
        placements.push_back(placement);
    });
    if (const Tree* block = findMember(entry, "limit")) {
        limit.parse(*block);
    }
    // Runs after the limit block, so that a configured number wins. A configured 2 equals the
    // default, though, and becomes 1 as well.
    if (name == "mobvista" && limit.preload == CfgLimit::kDefaultPreload) {
        limit.preload = 1;
    }
}

std::string ADSource::toString() const {
    return writeJson(credentialsOf(*this));
}

std::string ADSource::toString(const std::string& apiUrl, const std::string& domainUrl) const {
    Tree tree = credentialsOf(*this);
    tree.put("ApiUrl", apiUrl);
    tree.put("DomainUrl", domainUrl);
    return writeJson(tree);
}

void sortByEcpm(Placements& placements) {
    // Being stable, the sort keeps configuration order among equals: of 50, 100, 50 the 100 comes
    // first, and the two 50s stay in their order.
    std::ranges::stable_sort(placements, std::greater{}, &Placement::ecpm);
}

} // namespace zuviru::ad
