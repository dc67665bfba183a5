/*
 * Turns text into the servers' percent-escaped form and back, splits lists, and shortens text. The
 * two encoders share one loop and differ only in the test for bytes that stay as they are. The
 * functions keep no state and work byte by byte, so a character of several bytes becomes several
 * escapes.
 */
#include "game/leaderboard/Common.h"

#include <charconv>
#include <optional>

namespace {

constexpr unsigned char kFirstNonAscii = 128;

bool isAlphanumericOr(unsigned char byte, std::string_view others) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           others.find(static_cast<char>(byte)) != std::string_view::npos;
}

// A byte becomes a percent sign and two capital hex digits: 228 is 14 * 16 + 4, so it gives "%E4".
std::string escaped(std::string_view text, bool (*staysAsItIs)(unsigned char)) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const char character : text) {
        if (const auto byte = static_cast<unsigned char>(character); staysAsItIs(byte))
            result += character;
        else
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return result;
}

/// The byte of the escape that a text starts with, if it does.
std::optional<unsigned char> leadingEscape(std::string_view text) {
    unsigned char byte = 0;
    // Both characters after the percent sign must be hex digits. For "%4g" the number ends after
    // one digit, so this is no escape.
    const bool found = text.size() >= 3 && text[0] == '%' &&
                       std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    return found ? std::optional(byte) : std::nullopt;
}

} // namespace

std::string Common::UrlEncode(std::string_view text) {
    return escaped(text, [](unsigned char byte) { return byte != ' ' && byte < kFirstNonAscii; });
}

std::string Common::escapeQueryValue(std::string_view text) {
    return escaped(text, [](unsigned char byte) { return isAlphanumericOr(byte, "-._~"); });
}

std::string Common::UrlDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::optional<unsigned char> byte = leadingEscape(text);
        // "%20" becomes a blank. "%2B" stays escaped and so is not mistaken for a plus sign, which
        // stands for a blank.
        const bool decodes = byte && !isAlphanumericOr(*byte, "@!$&'()*+,-./:;=?_");
        result += decodes ? static_cast<char>(*byte) : (text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(decodes ? 3 : 1);
    }
    return result;
}

void Common::split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces) {
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // For the last piece `end` is npos: `substr` then takes the rest, and the next search ends
        // the loop.
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}

std::string Common::cutToBytes(std::string_view text, std::size_t most) {
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    // `text[most]` is the first byte left out. With two characters of three bytes and a limit of
    // 4, it is inside the second one, so the cut moves back to 3.
    while (most > 0 && most < text.size() && continuesCharacter(text[most]))
        --most;
    return std::string(text.substr(0, most));
}
