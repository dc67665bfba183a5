#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace zuviru {
class XYXConfig;
}

/// The calls that go up: what the toolkit, the pages and the modes need of the floors above them.
/// `app/` fills them in. Until then each does nothing, so that a lower floor also works by itself.
struct AppLinks {
    std::function<void()> showMainMenu = [] {};
    /// Shows the scene in which `GameData::gameMode` is played.
    std::function<void()> showGame = [] {};
    /// Starts a new game in the in-game scene, if that is the running one.
    std::function<void()> restartGame = [] {};
    std::function<void(int score, int list)> submitScore = [](int, int) {};
    /// Tells the pop-up pages that a rewarded video has started (false) or is over (true).
    std::function<void(bool free)> setPlayAd = [](bool) {};
    /// The row of promoted games; may be null.
    std::function<engine::Node*(zuviru::XYXConfig*)> createPromotionRow = [](zuviru::XYXConfig*) { return nullptr; };
};

[[nodiscard]] AppLinks& appLinks();

namespace kz {

/// Replaces the running scene by a new main menu.
inline void backToMain() {
    appLinks().showMainMenu();
}

} // namespace kz
