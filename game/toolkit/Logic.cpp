/*
 * Routes the game's requests for ads, statistics, best scores and the user agreement to the SDK
 * managers, the stored defaults and static Java methods. Ads go through ADManager, except the page
 * ad, which the Java activity opens and closes. Whether a level ad is due comes from the
 * parameters of its ad position. A video pauses the music and clears the play-ad flag before it
 * opens, and its result undoes both before the caller's function runs.
 */
#include "game/toolkit/Logic.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"
#include "game/data/GCUserDefault.h"
#include "game/data/GameData.h"
#include "game/toolkit/AppLinks.h"
#include "game/toolkit/DebugLog.h"
#include "game/toolkit/JavaClasses.h"
#include "sdk/ad/ADManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/DataTJManager.h"
#include "sdk/xyx/XYXManager.h"

using zuviru::ad::ADManager;
using zuviru::jni::callStatic;

namespace {

constexpr const char* kAgreementKey = "xy_key";
// Taken off the whole width and height around an unchanged centre, so it leaves 10 units free on
// each side.
constexpr int kNativeAdInset = 20;

/// Where a best score is kept, and the leaderboard list that it goes to.
struct BestScore {
    const char* key;
    int list;

    [[nodiscard]] int get() const { return GCUserDefault::getInstance()->getIntegerForKey(key, 0); }

    void offer(int score) const {
        // An equal score stops here too. As a missing key reads as 0, a first score must be above
        // 0 to be stored and uploaded.
        if (score <= get())
            return;
        GCUserDefault::getInstance()->setIntegerForKey(key, score);
        appLinks().submitScore(score, list);
        GCUserDefault::getInstance()->save();
    }
};

// Scores are stored under these keys. With a renamed key get() would start from 0 again, and the
// next positive score would pass as a new best.
constexpr BestScore kSquareBest{"1010_hightscore", 102};
constexpr BestScore kFallingBest{"tetris_hightscore", 103};

/// A rectangle as the Java side wants it: in pixels, from the screen's top left corner.
struct PixelRect {
    int width, height, left, top;
};

// Scales from visible units to frame pixels and flips the vertical axis, as the engine counts up
// from the bottom. With 640x1280 visible on a 1280x2560 frame, a 600x80 area centred at (320, 100)
// becomes 1200x160 at left 40, top 2560 - 200 - 80 = 2280. Fractions are cut off.
PixelRect inPixels(const engine::Rect& area) {
    const engine::Size frame = engine::frameSize();
    const engine::Size visible = engine::visibleSize();
    const float width = area.size.width / visible.width * frame.width;
    const float height = area.size.height / visible.height * frame.height;
    const float left = area.center().x / visible.width * frame.width - width / 2;
    const float top = frame.height * (1 - area.center().y / visible.height) - height / 2;
    return {static_cast<int>(width), static_cast<int>(height), static_cast<int>(left), static_cast<int>(top)};
}

// With "startLevel" 3 and "intervalLevel" 2, an ad is due after levels 3, 5 and 7. An interval
// below 1 makes it due after each level, even those before the start.
bool isAdDueAfter(int level, const std::string& position) {
    const auto parameter = [&](const char* key) {
        return zuviru::stringToValue<int>(ADManager::getAdPositionParam(position, key));
    };
    return kz::isAdLevel(level, parameter("startLevel"), parameter("intervalLevel"));
}

void onVideoAdResult(int result, const std::function<void()>& success, const std::function<void()>& failure) {
    if (gameData().soundOn && !engine::audio().isMusicPlaying()) {
        kz::LogText("-----open music-----");
        engine::audio().resumeMusic();
    }
    appLinks().setPlayAd(true);
    // Any result other than kOpenShown counts as a failure. An empty function is skipped.
    if (const auto& outcome = result == zuviru::ad::kOpenShown ? success : failure)
        outcome();
}

} // namespace

Logic* Logic::getInstance() {
    static Logic logic;
    return &logic;
}

void Logic::openVideo(const std::string& position, std::function<void()> success, std::function<void()> failure) {
    if (gameData().soundOn && engine::audio().isMusicPlaying()) {
        engine::audio().pauseMusic();
        kz::LogText("-----close music-----");
    }
    // Must come before openAd: the result may arrive before that call returns, and its
    // setPlayAd(true) has to be the last word.
    appLinks().setPlayAd(false);
    ADManager::openAd(position, [success = std::move(success), failure = std::move(failure)](auto*, int result) {
        onVideoAdResult(result, success, failure);
    });
}

void Logic::openAd(const std::string& position) {
    ADManager::openAd(position);
}

void Logic::openOriginAd(const std::string& position, int width, int height, int centreX, int centreY) {
    const PixelRect area =
        inPixels(engine::Rect::around({centreX, centreY}, {width - kNativeAdInset, height - kNativeAdInset}));
    // The activity takes the four numbers as text, while ADManager takes them as integers. closeAd
    // splits on the same position, so both must change together.
    if (position == kPageAd) {
        callStatic(kz::kActivityClass, "openOriginAd", std::to_string(area.width), std::to_string(area.height),
                   std::to_string(area.left), std::to_string(area.top));
    } else {
        ADManager::openAd(position, area.width, area.height, area.left, area.top, false);
    }
}

void Logic::closeAd(const std::string& position) {
    if (position != kPageAd)
        return ADManager::closeAd(position);
    kz::LogText("-----closeAd1-----");
    // The second log line appears only if the Java call reports success.
    if (callStatic(kz::kActivityClass, "closeAd"))
        kz::LogText("-----closeAd2-----");
}

bool Logic::canOpenPlaque(int level, LevelEnd end) {
    return isAdDueAfter(level, end == LevelEnd::Won ? "game_win" : "game_fail");
}

bool Logic::getVideoLogo() {
    // The logo is shown when Java gives no answer.
    return callStatic<bool>(kz::kActivityClass, "getVideoLogo").value_or(true);
}

void Logic::gameCount(int level, bool won) {
    const zuviru::EventAttributes attributes{{"level", std::to_string(level)}};
    zuviru::tj::DataTJManager::event(won ? "GameWin" : "GameFail", attributes);
}

void Logic::adTjEnter(const std::string& name) {
    zuviru::CoreManager::setGameName(name);
}

int Logic::getOnezeroHighScore() {
    return kSquareBest.get();
}

void Logic::setOnezeroHightScore(int score) {
    kSquareBest.offer(score);
}

int Logic::getTetrisHighScore() {
    return kFallingBest.get();
}

void Logic::setTetrisHighScore(int score) {
    kFallingBest.offer(score);
}

bool Logic::getXyValue() {
    const std::string channel = zuviru::SysConfig::getInstance()->getChannel();
    // Only the default depends on the channel; a stored answer wins everywhere. With nothing
    // stored, "vivo" gives false and an unlisted channel gives true.
    const bool mustAsk = channel == "vivo" || channel == "oppo" || channel == "xiaomi";
    return GCUserDefault::getInstance()->getBoolForKey(kAgreementKey, !mustAsk);
}

void Logic::setXyValue(bool accepted) {
    GCUserDefault::getInstance()->setBoolForKey(kAgreementKey, accepted);
    GCUserDefault::getInstance()->save();
}

void Logic::openYszc() {
    callStatic(kz::kActivityClass, "openYszc");
}

bool Logic::isFullScene() {
    const engine::Size frame = engine::frameSize();
    // Cross-multiplied to compare the ratios without division. 1080x1920 gives 17280 on both sides
    // and is not taller; 1080x2160 gives 19440 against 17280 and is.
    return 9 * static_cast<int>(frame.height) > 16 * static_cast<int>(frame.width);
}

bool kz::showOfLevelwin(int level) {
    return isAdDueAfter(level, "level_win");
}

void kz::openAdIcon(engine::Node* layer) {
    LogText("XYXManager Init 11111");
    zuviru::XYXConfig* list = zuviru::XYXManager::getInstance()->getConfig();
    // A list that has not loaded yet adds nothing, and nothing here tries again later.
    if (!list || !list->loaded)
        return;
    LogText("XYXManager Init 2222");
    layer->add(appLinks().createPromotionRow(list), {.at = engine::Vec2{0, -30}, .z = 1000});
}
