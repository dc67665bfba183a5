/*
 * Makes font labels and supplies their texts, looked up by key or filled from a format. Property
 * lists are read on first use and kept by dictionary. Formats pass through formatted, which walks
 * the text and lets only checked integer conversions reach snprintf; everything else is copied.
 */
#include "game/toolkit/Labels.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "game/data/GameData.h"

#include <cstdio>
#include <map>

using namespace engine;

namespace {

/// The length of the integer conversion, such as "%02d", that `format` begins with; 0 when it begins with none.
std::size_t integerConversionLength(std::string_view format) {
    constexpr std::size_t kMaxWidthDigits = 2;
    if (!format.starts_with('%'))
        return 0;
    // For "%02d" the flags end at index 2 and the digits at 3, where the 'd' gives length 4. If
    // the text ends early, both searches yield npos and the size test below rejects it.
    const std::size_t width = format.find_first_not_of("-+ 0", 1);
    const std::size_t letter = format.find_first_not_of("0123456789", width);
    const bool isInteger = letter < format.size() && (format[letter] == 'd' || format[letter] == 'i');
    return isInteger && letter - width <= kMaxWidthDigits ? letter + 1 : 0;
}

// Needs a conversion that integerConversionLength has accepted, since snprintf reads exactly one
// int here.
std::string converted(const std::string& conversion, int value) {
    char text[128]; // More than a width of two digits can ask for.
    std::snprintf(text, sizeof text, conversion.c_str(), value);
    return text;
}

std::string formatted(std::string_view format, std::initializer_list<int> values) {
    std::string text;
    const int* value = values.begin();
    while (!format.empty()) {
        // Once the values run out, conversions are copied as text: "%d/%d" with only 3 gives
        // "3/%d". A "%%" always becomes a single percent sign.
        const std::size_t length = value != values.end() ? integerConversionLength(format) : 0;
        if (length > 0) {
            text += converted(std::string(format.substr(0, length)), *value++);
            format.remove_prefix(length);
        } else {
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

const Value& dictionary(const std::string& file) {
    // Map entries stay in place when others are added, so returned references remain valid. A file
    // that yields a null value is read again on the next call.
    static std::map<std::string, Value> dictionaries;
    Value& texts = dictionaries[file];
    if (texts.isNull())
        texts = files::readPropertyList(file);
    return texts;
}

} // namespace

std::string kz::clockText(int seconds) {
    constexpr int kMinute = 60;
    // Minutes are not split into hours: 3725 seconds give "62:05".
    return formatted("%02d:%02d", {seconds / kMinute, seconds % kMinute});
}

Label* kzTTFLabel::createWithString(std::string text, float size, const std::string& font) {
    return Label::create(std::move(text), {.font = font, .size = size});
}

Label* kzTTFLabel::createWithInt(int value, float size, const std::string& font) {
    return createWithString(std::to_string(value), size, font);
}

Label* kzTTFLabel::createWithLabel(std::string text, float size, const std::string& fontFile) {
    return Label::create(std::move(text), {.font = fontFile, .size = size, .align = Align::Left});
}

std::string kzTTFLabel::getNameByInt(std::string_view format, int value) {
    return formatted(format, {value});
}

std::string kzTTFLabel::getNameByInt(std::string_view format, int first, int second) {
    return formatted(format, {first, second});
}

std::string kzTTFLabel::getStringByKey(const std::string& key) {
    // Chosen on each call, so a change of language counts from the next lookup.
    const std::string file =
        gameData().language == GameData::kSecondLanguage ? "config/hanzi_config.xml" : "config/hanzi_config_Z.xml";
    const Value& text = dictionary(file)[key];
    if (text.isNull())
        reportBadResource(file, "has no text for \"" + key + '"');
    return text.text();
}
