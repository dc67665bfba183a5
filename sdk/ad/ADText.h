#pragma once

// Names carry meaning in the ad configuration, and much is decided by a word inside one.

#include <string>
#include <string_view>

namespace zuviru::ad {

inline constexpr const char* kLogTag = "ADLog";

/// The banner's ad type, its default position, and the word that marks a strategy as a banner's.
inline constexpr const char* kBanner = "banner";

[[nodiscard]] inline bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

[[nodiscard]] inline bool namesBanner(std::string_view name) {
    return contains(name, kBanner);
}

/// "video" for "video_waterfall".
[[nodiscard]] inline std::string firstWordOf(const std::string& strategyName) {
    return strategyName.substr(0, strategyName.find('_'));
}

/// A JSON text fit for the log: the value of every "appkey" is starred out.
[[nodiscard]] std::string maskAppKeys(std::string json);

} // namespace zuviru::ad
