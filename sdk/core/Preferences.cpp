#include "sdk/core/Preferences.h"

#include "sdk/core/FileUtils.h"
#include "sdk/core/Files.h"
#include "sdk/core/Json.h"
#include "sdk/core/NeverDestroyed.h"

#include <charconv>

namespace zuviru {
namespace {

using Values = std::map<std::string, std::string>;

// Keys become element names, and some come from servers. A byte that XML has no place for is written as "_xHH_".
constexpr std::size_t kEscapeLength = 5;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

/// The byte that the text stands for, when it starts with an escape.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < kEscapeLength || !text.starts_with("_x") || text[4] != '_') {
        return std::nullopt;
    }
    const std::size_t high = kHexDigits.find(text[2]);
    const std::size_t low = kHexDigits.find(text[3]);
    if (high == std::string_view::npos || low == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(high * kHexDigits.size() + low);
}

bool fitsName(unsigned char c, bool isFirst) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return letter || (!isFirst && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

bool fitsText(unsigned char c, bool /*isFirst*/) {
    return c >= ' ' || c == '\t' || c == '\n';
}

std::string escaped(std::string_view text, bool (*fits)(unsigned char, bool)) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto c = static_cast<unsigned char>(text[index]);
        // "_xHH" is escaped whatever follows it, since the escape of the next byte would complete it.
        const bool readsAsEscape = c == '_' && escapedByte(std::string(text.substr(index, kEscapeLength - 1)) + '_');
        if (fits(c, index == 0) && !readsAsEscape) {
            result += text[index];
        } else {
            result += {'_', 'x', kHexDigits[c / kHexDigits.size()], kHexDigits[c % kHexDigits.size()], '_'};
        }
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::optional<char> byte = escapedByte(text);
        result += byte.value_or(text.front());
        text.remove_prefix(byte ? kEscapeLength : 1);
    }
    return result;
}

Values load(const std::string& path) {
    Values values;
    for (const auto& [name, text] : xmlToMap(readFile(path).value_or(""))) {
        values[unescaped(name)] = unescaped(text);
    }
    return values;
}

} // namespace

Preferences* Preferences::getInstance() {
    static NeverDestroyed<Preferences> instance(FileUtils::getInstance()->getWritablePath() + "ZuviruPrefs.xml");
    return instance.get();
}

Preferences::Preferences(std::string path) : mPath(std::move(path)), mValues(load(mPath)) {}

void Preferences::save() {
    const std::lock_guard lock(mSaving);
    Tree document;
    Tree& root = document.add_child("root", {});
    for (const auto& [key, text] : mValues.get()) {
        root.push_back({escaped(key, fitsName), Tree(escaped(text, fitsText))});
    }
    replaceFile(mPath, writeXml(document));
}

std::optional<std::string> Preferences::findText(const std::string& key) const {
    return mValues.with([&](const Values& values) {
        const auto entry = values.find(key);
        return entry == values.end() ? std::nullopt : std::optional(entry->second);
    });
}

std::optional<std::int64_t> Preferences::findInteger(const std::string& key) const {
    const std::string text(trimmed(findText(key).value_or("")));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool Preferences::store(const std::string& key, std::string text) {
    if (key.empty()) {
        return false;
    }
    mValues.with([&](Values& values) { values[key] = std::move(text); });
    return true;
}

} // namespace zuviru
