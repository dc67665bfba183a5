#pragma once

#include <functional>
#include <string>

namespace zuviru::pay {

/// What the channel, the store that the app came from, does for it. Without the Java side each does nothing.
class PayManager {
public:
    static void openMoreGame();

    /// Whether the market's page of that package could be opened.
    static bool openMarket(const std::string& packageName);

    /// Whether the channel has an exit dialog of its own.
    [[nodiscard]] static bool isExitGame();
    static void openExitGame();

    /// The callback runs on the engine thread when the player confirms the channel's exit dialog.
    static void setOnGameExit(std::function<void()> callback);

    /// The Java side reports that confirmation.
    static void onGameExit();
};

} // namespace zuviru::pay
