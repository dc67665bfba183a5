#pragma once

#include "sdk/xyx/XYXItem.h"

#include <vector>

namespace zuviru {

/// A cross-promotion list, read from an "XYXConfig.xml". Once it is loaded it never changes.
class XYXConfig {
public:
    using Items = std::vector<std::unique_ptr<XYXItem>>;

    /// Reads a file of the package or the disk, unless the list is loaded already; says whether it is loaded now.
    bool parse(const std::string& name);

    /// The same for a document at hand.
    bool parseText(std::string text);

    [[nodiscard]] bool isAdPosition(const std::string& name) const;
    [[nodiscard]] std::string getXml() const { return xml; }
    [[nodiscard]] std::string getExtraParam(const std::string& key) const { return valueOrEmpty(extraParams, key); }

    /// Where shows and taps are reported.
    [[nodiscard]] std::string getAdShowUrl() const { return getExtraParam("adShow"); }
    [[nodiscard]] std::string getAdClickUrl() const { return getExtraParam("adClick"); }

    /// Whether the daily limit allows one more icon. If it does, the icon is counted.
    [[nodiscard]] bool canShow() const;

    bool loaded = false;
    Items adList;
    Items videoList;
    std::vector<std::string> gameList;
    StringMap extraParams;
    std::string xml; ///< The text last read, list or not.
    std::vector<std::string> adPositions;
};

} // namespace zuviru
