#pragma once

#include "sdk/ad/ADTypes.h"

#include <functional>
#include <string>

namespace zuviru::ad {

/// The game's way to the ad layer. Ads are asked for by position: a name from the ad configuration, such as
/// "level_fail_mfzs". Any thread may call.
class ADManager {
public:
    ADManager() = delete;

    /// Starts the ad layer. The resource package, which holds the first configuration, has to be mounted.
    static void init();
    /// Fetches the configuration, if it is due.
    static void startLoadAD();
    static void setActiveStatus(int active);

    /// Whether the position is within its limits and has an ad loaded. Cheap enough to ask every frame.
    [[nodiscard]] static bool isAdReady(const std::string& position);
    [[nodiscard]] static bool isAdReady(const std::string& position, const std::string& ignoredType);
    /// `isAdReady`, on the levels that the position allows. A negative level stands for any.
    [[nodiscard]] static bool isAdBeOpenInLevel(const std::string& position, int level);
    [[nodiscard]] static bool isAdTypeExist(const std::string& type);
    [[nodiscard]] static bool isAdOpen(const std::string& position);
    /// Whether an ad that fills the screen is opening or open.
    [[nodiscard]] static bool isAdOpened();
    /// The videos left for today: -1 without a daily maximum, 0 without a configuration.
    [[nodiscard]] static int getVideoLimitOpenNum();
    /// Has no effect: only the configuration limits videos.
    static void setCustomVideoLimitNum(int limit);
    /// Always empty: positions have no free-form parameters.
    [[nodiscard]] static std::string getAdPositionParam(const std::string& position, const std::string& key);

    static void openAd(const std::string& position);
    static void openAd(const std::string& position, int ignored);
    static void openAd(const std::string& position, int width, int height, int x, int y, bool ignored);
    /// A second open of the position before the result of the first replaces its callback.
    static void openAd(const std::string& position, const OpenCallback& callback);
    static void openAd(const std::string& position, int ignored, const OpenCallback& callback);
    static void closeAd(const std::string& position);

    [[nodiscard]] static ScreenSize getScreenSize();
    [[nodiscard]] static int getBannerType();
    static void setBannerType(int type);
    static void setBannerAlignment(BannerVAlignment vertical, BannerHAlignment horizontal);
    static void setMsgColor(int color);

    /// The callback first hears of every cache that already exists. An empty one is ignored.
    static void setAdStatusChangedCallback(const StatusCallback& callback);
    static void setAddGameCoinCallback(const GameCoinCallback& callback);
    /// Runs on the main thread when the app comes back, in place of opening "game_awaken".
    static void setAwakenCallback(const std::function<void()>& callback);
    /// These callbacks are kept, but nothing fires them.
    static void addAdReadyChangedCallback(const std::string& position, const std::function<void(bool)>& callback);
    static void removeAdReadyChangedCallback(const std::string& position);
    /// A position has one listener, called on the main thread; the first stays until it is removed.
    static void addAdPositionListener(const std::string& position, const PositionListener& listener);
    static void removeAdPositionListener(const std::string& position);
};

} // namespace zuviru::ad
