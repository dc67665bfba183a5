#pragma once

#include <functional>
#include <string>

namespace zuviru {

/// Which configuration a result is about.
enum ConfigType { kChannelConfig = 0, kAdConfig = 1, kPromotionConfig = 2 };

/// How a fetch of a configuration ended. The ad configuration adds results of its own.
enum ConfigResult {
    kConfigLoaded = 0,
    kConfigBusy = 1,
    kConfigNotDue = 2,
    kConfigNoNetwork = 3,
    kConfigRequestFailed = 4,
    kConfigUnreadable = 5,
};

/// Starts the SDK's core, counts play time, and opens the pages that the Java side shows. Safe from any thread.
class CoreManager {
public:
    /// Only the first call does anything.
    static void init();

    /// Non-zero when the app comes to the front. Saves the play time, then tells every listener, on this thread.
    static void setActive(int active);
    static void addActiveListener(std::function<void(int)> listener);

    /// The name of the screen that the player is on.
    static void setGameName(const std::string& name);
    [[nodiscard]] static std::string getGameName();

    /// Each opens its page and answers true when the channel configuration has something to show on it.
    static bool openNotice();
    static bool openActivity();

    static void openInnerUrl(const std::string& url);
    static void downloadApp(const std::string& url);

    /// Marks the app inactive and tells the Java side; the caller ends the engine itself.
    static void gameExit();

    /// Reports a `ConfigResult` for a `ConfigType` to the Java side, on this thread.
    static void configLoadCallback(int type, int result);

    /// 1 when Java started the SDK through the core's second class, whose ad layer has the newer hooks; otherwise 0.
    [[nodiscard]] static int getJavaVariant();
    static void setJavaVariant(int variant);

    /// While it is false, the ad configuration is not fetched.
    [[nodiscard]] static bool getADFlag();
    static void setADFlag(bool enabled);
};

/// Asks the Java side to show a short toast.
void showToast(const std::string& text);

} // namespace zuviru
