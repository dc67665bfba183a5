#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int kOpaque = 255;

/// Red, green, blue and alpha, each from 0 to 255.
struct Color {
    std::uint8_t r = kOpaque, g = kOpaque, b = kOpaque, a = kOpaque;

    /// Reads "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> parse(std::string_view text);

    [[nodiscard]] constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    /// One colour seen through another.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto times = [](int p, int q) { return static_cast<std::uint8_t>(p * q / kOpaque); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kClear{0, 0, 0, 0};
/// What a button or a menu item is seen through while a finger is on it.
inline constexpr Color kHeldShade{215, 215, 225};

[[nodiscard]] Color mix(Color from, Color to, float share);

} // namespace engine
