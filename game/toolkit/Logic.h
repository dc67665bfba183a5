#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// The game's facade over ads, statistics, best scores and the app's Java side. It keeps no state of its own.
class Logic {
public:
    /// The position of the native ad that the activity itself shows on a page.
    static constexpr const char* kPageAd = "load_msg";

    enum class LevelEnd { Lost = 0, Won = 1 };

    static Logic* getInstance();

    /// Shows a rewarded video, with the music paused. One of the two functions, either of which may be empty, is
    /// called on the engine thread: later, or before this returns when no video can be shown.
    static void openVideo(const std::string& position, std::function<void()> success,
                          std::function<void()> failure = {});
    static void openAd(const std::string& position);
    /// Shows a native ad a little inside a rectangle of design units.
    static void openOriginAd(const std::string& position, int width, int height, int centreX, int centreY);
    static void closeAd(const std::string& position);
    /// Whether the ad between levels may show after this one.
    [[nodiscard]] static bool canOpenPlaque(int level, LevelEnd end);
    /// Whether a button that plays a video shows the video logo.
    [[nodiscard]] static bool getVideoLogo();

    /// Reports a finished level.
    static void gameCount(int level, bool won);
    /// Records the name of the screen just entered.
    static void adTjEnter(const std::string& name);

    // The best scores of the square boards and of the falling blocks. Only a better score is stored and uploaded.
    [[nodiscard]] static int getOnezeroHighScore();
    static void setOnezeroHightScore(int score);
    [[nodiscard]] static int getTetrisHighScore();
    static void setTetrisHighScore(int score);

    // Whether the player accepts the user agreement. On some channels it starts out refused.
    [[nodiscard]] static bool getXyValue();
    static void setXyValue(bool accepted);
    /// Opens the privacy policy.
    static void openYszc();

    /// Whether the screen is taller than 16:9.
    [[nodiscard]] static bool isFullScene();
    /// Whether this build uses the layouts of the promotional edition.
    [[nodiscard]] static bool isTgAdBag() { return false; }
    [[nodiscard]] static int getGameType() { return 5; }

    /// Makes a page keep every touch from whatever lies behind it.
    static void addLayerEventer(engine::Node* layer) { layer->swallowTouches(); }
};

namespace kz {

/// Puts the row of promoted games on a layer, if there is a list of them.
void openAdIcon(engine::Node* layer);
inline void openSignalIcon(engine::Node* layer, engine::Vec2 /*ignored*/) {
    openAdIcon(layer);
}

/// Whether the "level_win" ad may show after this level.
[[nodiscard]] bool showOfLevelwin(int level);

/// The rule behind that: every `interval` levels from level `start` on, or after each when there is no interval.
[[nodiscard]] constexpr bool isAdLevel(int level, int start, int interval) {
    return interval < 1 || (level >= start && (level - start) % interval == 0);
}

} // namespace kz
