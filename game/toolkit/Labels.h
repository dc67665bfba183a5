#pragma once

// Digits, texts in the game's font, and the localised texts by key.

#include "engine/graphics/Label.h"

#include <string>
#include <string_view>

namespace kz {

inline constexpr const char* kGameFont = "fonts/arial.ttf";

/// Minutes and seconds: "02:05".
[[nodiscard]] std::string clockText(int seconds);

} // namespace kz

/// Makes labels of digits cut from a picture, whose first glyph is '0'.
class kzAtlasLabel {
public:
    /// Gives the glyph size of a picture. For one that is not in the table, both stay as they are.
    static void initSize(int& width, int& height, std::string_view atlas);

    static engine::CharMapLabel* createWithInt(int value, const std::string& atlas);
    static engine::CharMapLabel* createWithString(std::string text, const std::string& atlas);
    /// In one of the five block colours, from 0.
    static engine::CharMapLabel* createHokWithInt(int value, int colour);
};

/// Makes labels in a font, and the texts for them.
class kzTTFLabel {
public:
    static engine::Label* createWithString(std::string text, float size, const std::string& font = kz::kGameFont);
    static engine::Label* createWithInt(int value, float size, const std::string& font = kz::kGameFont);
    /// With its lines aligned on the left.
    static engine::Label* createWithLabel(std::string text, float size, const std::string& fontFile = kz::kGameFont);

    /// Fills the integer conversions of a printf format. Formats come from resource files, so any other conversion,
    /// and one for which no value is left, stays in the text as it is written.
    [[nodiscard]] static std::string getNameByInt(std::string_view format, int value);
    [[nodiscard]] static std::string getNameByInt(std::string_view format, int first, int second);
    [[nodiscard]] static std::string getNameByIntL(std::string_view format, int value) {
        return getNameByInt(format, value);
    }

    /// The text of `key` in the current language. An unknown key is reported and gives the empty text.
    [[nodiscard]] static std::string getStringByKey(const std::string& key);
    /// Whether the text of `key`, which serves as a switch, is exactly "true".
    [[nodiscard]] static bool isSwitchedOn(const std::string& key) { return getStringByKey(key) == "true"; }
};
