/*
 * Reads colours from hexadecimal text and blends them channel by channel.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    constexpr std::size_t kWithoutAlpha = 7, kWithAlpha = 9;
    if (!text.starts_with('#') || (text.size() != kWithoutAlpha && text.size() != kWithAlpha))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // "#ff8000" becomes 0xff8000ff, which splits into 255, 128, 0 and 255.
    if (text.size() == kWithoutAlpha)
        bits = bits << 8 | kOpaque;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](int a, int b) {
        const float value = static_cast<float>(a) + static_cast<float>(b - a) * share;
        // Halfway from 0 to 255 is 127.5, which rounds to 128. The clamp keeps a share outside 0
        // to 1 from wrapping around.
        return static_cast<std::uint8_t>(std::clamp<long>(std::lround(value), 0, kOpaque));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
