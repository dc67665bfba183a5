/*
 * Copies a fixed set of attributes from an XML element into an item, and works out from them what
 * kind of icon the item has.
 */
#include "sdk/xyx/XYXItem.h"

#include "sdk/core/Json.h"

namespace zuviru {

std::unique_ptr<XYXItem> XYXItem::parse(const Tree& element) {
    const Tree* attributes = findMember(element, "<xmlattr>");
    if (!attributes) {
        return nullptr;
    }
    auto item = std::make_unique<XYXItem>();
    for (const char* key : {"icon", "image", "linkUrl", "open", "param", "plist", "atlas", "json"}) {
        // Empty attributes are not stored, so they read the same as missing ones.
        if (std::string value = attributes->get(key, ""); !value.empty()) {
            item->mValues[key] = std::move(value);
        }
    }
    return item;
}

// A plist wins over an atlas, and the icon's extension decides only when both are empty. The
// comparison is case-sensitive and needs something before the extension: "a.mp4" is a video, but
// "a.MP4" and a bare ".mp4" are pictures.
XYXItem::Type XYXItem::getType() const {
    constexpr std::string_view kVideoExtension = ".mp4";
    if (!getPlist().empty()) {
        return kFrameAnimation;
    }
    if (!getAtlas().empty()) {
        return kAtlas;
    }
    const std::string icon = getIcon();
    return icon.size() > kVideoExtension.size() && icon.ends_with(kVideoExtension) ? kVideo : kPicture;
}

} // namespace zuviru
