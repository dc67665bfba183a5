#pragma once

// The codes and callbacks that the ad layer shares with the game and with Java.

#include <functional>
#include <string>

namespace zuviru::ad {

class ADCache;

/// How an open ended. The first two come from the platform; the rest say why nothing could be opened.
enum OpenResult : int {
    kOpenShown = 0,
    kOpenFailed = 1,
    kOpenNoConfig = 2,
    kOpenUnknownPosition = 3,
    kOpenTypeLimited = 5,
    kOpenRateNotDrawn = 6,
    kOpenNothingReady = 7,
};

enum class AdPositionListenerEvent { Opened = 0, Closed = 1, Clicked = 2 };

// Only Java gives these values a meaning.
enum class BannerVAlignment : int {};
enum class BannerHAlignment : int {};

struct ScreenSize {
    float width = 0;
    float height = 0;
};

/// Hears the `OpenResult` of one open, on the main thread.
using OpenCallback = std::function<void(ADCache*, int result)>;
/// Hears every status change, on the thread that made it.
using StatusCallback = std::function<void(ADCache*)>;
/// Hears a reward as Java reported it, on the main thread. The cache is null when Java named an unknown one.
using GameCoinCallback = std::function<void(ADCache*, int, int, std::string)>;
using PositionListener = std::function<void(AdPositionListenerEvent)>;

} // namespace zuviru::ad
