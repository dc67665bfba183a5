// Small text and number helpers. None of them depends on the process locale, which a Java VM sets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuviru {

using StringMap = std::unordered_map<std::string, std::string>;

/// The value under `key`, or the empty text.
[[nodiscard]] std::string valueOrEmpty(const StringMap& map, const std::string& key);

/// The pieces between separators, empty ones included. An empty text has no pieces.
[[nodiscard]] std::vector<std::string> splitString(std::string_view text, std::string_view separator);

/// Removes every blank, CR and LF.
void stripSpacesAndNewlines(std::string& text);

/// The text without the white space at either end.
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// The text with A to Z lowered.
[[nodiscard]] std::string toLower(std::string_view text);

/// "key=value&key=value", with nothing escaped: the form that the servers expect before Base64.
[[nodiscard]] std::string joinPairs(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs);

[[nodiscard]] std::string intToString(int value);
[[nodiscard]] std::string int64ToString(std::int64_t value);

/// The number with a fixed count of decimals, as "%.2f" gives it for 2.
[[nodiscard]] std::string fixedToString(double value, int decimals);

/// The number with at most `digits` significant digits, as "%g" gives it for 6.
[[nodiscard]] std::string significantToString(double value, int digits = 6);

template <typename Number>
[[nodiscard]] std::string valueToString(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return significantToString(value);
    } else {
        return std::to_string(value);
    }
}

/// The number that the text starts with, after white space; 0 when there is none.
[[nodiscard]] std::int64_t leadingInteger(std::string_view text);
[[nodiscard]] double leadingReal(std::string_view text);

/// Reads a number as `atoi` or `atof` would.
template <typename Number>
[[nodiscard]] Number stringToValue(std::string_view text) {
    if constexpr (std::is_floating_point_v<Number>) {
        return static_cast<Number>(leadingReal(text));
    } else {
        return static_cast<Number>(leadingInteger(text));
    }
}

} // namespace zuviru
