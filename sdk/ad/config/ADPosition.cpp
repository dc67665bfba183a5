/*
 * Reads a position from its configuration entry and answers which sub-style to use and whether a
 * level may show it. The extra block is optional: without it the sub-style is 0 and no level is
 * refused. ADPosition::parse makes a new block for each entry that has one, and the queries then
 * only read it.
 */
#include "sdk/ad/config/ADPosition.h"

#include "sdk/core/Json.h"
#include "sdk/core/Text.h"

#include <cstdlib>

namespace zuviru::ad {

void ADPosition::limit::parse(const Tree& block) {
    xdelay = 0;
    getJsonInt(block, "delaySecond", delaySecond);
    getJsonInt(block, "startLv", startLv);
    getJsonInt(block, "endLv", endLv);
    getJsonInt(block, "lvInterval", lvInterval);
    getJsonInt(block, "xdelay", xdelay);
    getJsonInt(block, "autoInterval", autoInterval);

    std::string styles;
    getJsonString(block, "subStyle", styles);
    // The styles are appended, so this needs a fresh object. An empty text gives the single style
    // 0.
    if (styles.empty()) {
        subStyle.push_back(0);
    }
    for (const std::string& style : splitString(styles, ",")) {
        if (!style.empty()) {
            subStyle.push_back(stringToValue<int>(style));
        }
    }
}

void ADPosition::parse(const Tree& entry) {
    getJsonString(entry, "name", name);
    getJsonInt(entry, "rate", rate);
    getJsonString(entry, "type", type);
    getJsonString(entry, "strategy", strategy);
    if (const Tree* block = findMember(entry, "extraparam")) {
        extraparam = std::make_shared<limit>();
        extraparam->parse(*block);
    }
}

std::vector<int> ADPosition::getSubStyles() const {
    return extraparam ? extraparam->subStyle : std::vector<int>{};
}

int ADPosition::getSubStyle() const {
    const std::vector<int> styles = getSubStyles();
    if (styles.empty()) {
        return 0;
    }
    return styles.size() == 1 ? styles.front() : styles[std::rand() % styles.size()];
}

bool ADPosition::allowsLevel(int level) const {
    if (level < 0 || !extraparam || extraparam->startLv < 1 || extraparam->lvInterval < 1) {
        return true;
    }
    const bool inRange = level >= extraparam->startLv && (extraparam->endLv < 1 || level <= extraparam->endLv);
    // With startLv 5, endLv 12 and lvInterval 3, levels 5, 8 and 11 pass; 12 is in range, but 7 %
    // 3 leaves 1.
    return inRange && (level - extraparam->startLv) % extraparam->lvInterval == 0;
}

} // namespace zuviru::ad
