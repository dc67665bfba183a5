#pragma once

#include "sdk/core/Text.h"
#include "sdk/core/Tree.h"

#include <memory>
#include <string>

namespace zuviru {

/// One promoted app of a cross-promotion list.
class XYXItem {
public:
    /// What the item's icon is.
    enum Type { kPicture = 0, kFrameAnimation = 1, kAtlas = 2, kVideo = 3 };

    /// Null when the element has no attributes.
    [[nodiscard]] static std::unique_ptr<XYXItem> parse(const Tree& element);

    [[nodiscard]] std::string getValue(const std::string& key) const { return valueOrEmpty(mValues, key); }

    /// A file name or an address.
    [[nodiscard]] std::string getIcon() const { return getValue("icon"); }

    /// The picture of the pop-up.
    [[nodiscard]] std::string getImage() const { return getValue("image"); }

    /// What a tap does: "image", "url", "miniProgram", "market" or "download".
    [[nodiscard]] std::string getOpen() const { return getValue("open"); }

    /// What it does that with: an address, a mini program's id or a package.
    [[nodiscard]] std::string getLinkUrl() const { return getValue("linkUrl"); }

    /// The path within a mini program.
    [[nodiscard]] std::string getParam() const { return getValue("param"); }

    /// The address of an animated icon's frame list.
    [[nodiscard]] std::string getPlist() const { return getValue("plist"); }
    [[nodiscard]] std::string getAtlas() const { return getValue("atlas"); }

    [[nodiscard]] Type getType() const;

private:
    StringMap mValues;
};

} // namespace zuviru
