/*
 * Turns the text of a promotion list into the fields of `XYXConfig` and answers questions about
 * them. `parse` reads a file and passes its text to `parseText`, which looks for a "root" element
 * and hands it to `readSections`. The first document that has a root sets `loaded`, and from then
 * on both return true without reading anything. Unlike the other queries, `canShow` can change
 * stored state, because it may raise the daily count.
 */
#include "sdk/xyx/XYXConfig.h"

#include "sdk/core/FileUtils.h"
#include "sdk/core/Json.h"
#include "sdk/xyx/DailyShows.h"

#include <algorithm>

namespace zuviru {
namespace {

/// The first section of that name, or an empty one.
Tree section(const Tree& root, const char* name) {
    // Of several children with one name, the tree's own look-up may give any.
    const auto child = std::ranges::find(root, name, &Tree::value_type::first);
    return child == root.end() ? Tree() : child->second;
}

// An element without attributes yields null and is left out, so the lists hold no null pointers.
void appendItem(XYXConfig::Items& items, const Tree& element) {
    if (std::unique_ptr<XYXItem> item = XYXItem::parse(element)) {
        items.push_back(std::move(item));
    }
}

void readSections(const Tree& root, XYXConfig& list) {
    for (const auto& [name, element] : section(root, "adlist")) {
        if (name == "ad") {
            appendItem(list.adList, element);
        }
    }
    for (const auto& [name, element] : section(root, "videolist")) {
        // Children of any name are taken here, unlike in "adlist". Attributes of the section
        // itself appear as a child too, but that child has no attributes of its own and is
        // dropped.
        appendItem(list.videoList, element);
    }
    for (const auto& [name, element] : section(root, "adpositions")) {
        if (std::string position = element.get("<xmlattr>.name", ""); !position.empty()) {
            list.adPositions.push_back(std::move(position));
        }
    }
    list.gameList = splitString(section(root, "gamelist").data(), ",");
    for (const auto& [name, element] : section(root, "extraparam")) {
        // When a name is repeated, the last value wins.
        list.extraParams[name] = element.data();
    }
}

} // namespace

bool XYXConfig::parse(const std::string& name) {
    const FileUtils* files = FileUtils::getInstance();
    return loaded || parseText(files->getStringFromFile(files->fullPathForFilename(name)));
}

bool XYXConfig::parseText(std::string text) {
    if (loaded) {
        return true;
    }
    xml = std::move(text);
    // Text that cannot be parsed becomes an empty tree, so it fails in the same way as a document
    // without a root.
    const Tree document = parseXml(xml).value_or(Tree());
    if (const Tree* root = findMember(document, "root")) {
        loaded = true;
        readSections(*root, *this);
    }
    return loaded;
}

bool XYXConfig::isAdPosition(const std::string& name) const {
    return std::ranges::find(adPositions, name) != adPositions.end();
}

bool XYXConfig::canShow() const {
    const std::string limit = getExtraParam("showTimes");
    // The order matters: a missing limit and "-1" both return before `countShowWithin`, so
    // unlimited shows are not counted. With "3", the fourth call of the day is refused.
    return limit.empty() || limit == "-1" || countShowWithin(stringToValue<int>(limit));
}

} // namespace zuviru
