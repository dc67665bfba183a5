/*
 * Builds an ADConfig from JSON text and refuses one that lacks sources or positions. create()
 * makes the object and parse() fills it: it reads the entries, drops the strategies that no
 * position uses and reports the milestone. Filling only adds to the maps, so parse() expects a
 * fresh object.
 */
#include "sdk/ad/config/ADConfig.h"

#include "sdk/ad/ADText.h"
#include "sdk/ad/config/Entries.h"
#include "sdk/core/Log.h"
#include "sdk/tj/QXTJ.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

// Only a text from the network counts as a milestone; for any other this does nothing.
void reportParsed(bool isNet, bool isNew) {
    if (isNet) {
        QXTJ::getInstance()->sdkEvent(isNew ? QXTJ::kFirstAdConfigParsed : QXTJ::kAdConfigParsed);
    }
}

} // namespace

std::shared_ptr<ADConfig> ADConfig::create(const std::string& text, bool isNet, bool isNew) {
    logPrintTag(kLogTag, "ADConfig startUpdateADCfg  ---------------   create    isNet = %d  isNew = %d", isNet, isNew);
    if (text.empty()) {
        // parse() returns without a report for an empty text, so the report is made here, and just
        // once.
        reportParsed(isNet, isNew);
        return nullptr;
    }
    const auto config = std::make_shared<ADConfig>();
    return config->parse(text, isNet, isNew) ? config : nullptr;
}

bool ADConfig::parse(const std::string& text, bool isNet, bool isNew) {
    if (text.empty()) {
        return false;
    }
    rawText = text;
    try {
        read(parseJson(text));
    } catch (const boost::property_tree::ptree_error&) {
        // What was read up to here decides.
    }
    // Has to follow the reading of the positions, which decide what strategies stay. If the
    // reading ended before them, every strategy goes.
    fixStrategy();
    reportParsed(isNet, isNew);
    logPrintTag(kLogTag, "ADConfig startUpdateADCfg   parse  ---------------isNet  = %d  isNew = %d", isNet, isNew);
    return !sources.empty() && !positions.empty();
}

void ADConfig::read(const Tree& document) {
    getJsonInt(document, "debug", debug);
    getJsonString(document, "sid", sid);
    if (const Tree* block = findMember(document, "limit")) {
        limit.parse(*block);
    }
    readEntries<ADSource>(document, "adSources", [this](const auto& entry) { sources.emplace(entry->name, entry); });
    readEntries<ADStrategy>(document, "strategys",
                            [this](const auto& entry) { strategies.emplace(entry->name, entry); });
    readEntries<ADPosition>(document, "adPositions", [this](const auto& entry) { addPosition(entry); });
    // Read after the entries, so a bad value here costs only itself and what follows: a wrong type
    // in expires leaves the sources and positions usable, but adInvalidTimes stays at 45.
    getJsonString(document, "md5", md5);
    getJsonString(document, "userLabel", userLabel);
    getJsonInt(document, "update", update);
    getJsonInt(document, "expires", expires);
    getJsonInt(document, "adInvalidTimes", adInvalidTimes);
    getJsonInt(document, "isNewUser", isNewUser);
    getJsonInt(document, "userInterval", userInterval);
}

void ADConfig::addPosition(const std::shared_ptr<ADPosition>& position) {
    positions.emplace(position->name, position);
    // An interval of 0 or less gives no automatic entry.
    if (const int interval = position->getAutoInterval(); interval > 0) {
        autoPositions.emplace(position->name,
                              std::make_shared<ADAutoPosition>(ADAutoPosition{position->name, interval}));
    }
}

void ADConfig::fixStrategy() {
    std::erase_if(strategies, [this](const auto& strategy) {
        return std::ranges::none_of(positions,
                                    [&](const auto& position) { return position.second->strategy == strategy.first; });
    });
}

bool ADConfig::isConfigEqual(const std::shared_ptr<ADConfig>& other) const {
    // Equal md5 values settle it without comparing texts. Two empty ones do not: the raw texts are
    // then compared, as they are when the md5 values differ.
    return other && ((!md5.empty() && md5 == other->md5) || rawText == other->rawText);
}

std::shared_ptr<ADPosition> ADConfig::getPositionByName(const std::string& name) const {
    return findByName(positions, name);
}

std::shared_ptr<ADAutoPosition> ADConfig::getAutoPositionByName(const std::string& name) const {
    return findByName(autoPositions, name);
}

} // namespace zuviru::ad
