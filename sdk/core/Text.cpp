#include "sdk/core/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zuviru {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string realToString(double value, std::chars_format format, int precision) {
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3; // With its sign and point.
    std::string text(static_cast<std::size_t>(kLongestWholePart + precision), '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

template <typename Number>
Number leadingNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::string valueOrEmpty(const StringMap& map, const std::string& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? std::string() : entry->second;
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

void stripSpacesAndNewlines(std::string& text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string toLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string joinPairs(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        text.append(text.empty() ? "" : "&").append(key).append("=").append(value);
    }
    return text;
}

std::string intToString(int value) {
    return std::to_string(value);
}

std::string int64ToString(std::int64_t value) {
    return std::to_string(value);
}

std::string fixedToString(double value, int decimals) {
    return realToString(value, std::chars_format::fixed, decimals);
}

std::string significantToString(double value, int digits) {
    return realToString(value, std::chars_format::general, digits);
}

std::int64_t leadingInteger(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}

double leadingReal(std::string_view text) {
    return leadingNumber<double>(text);
}

} // namespace zuviru
