/*
 * Takes the game from a bare launch to a playable state: the SDK's modules first, then the screen
 * insets, the player's save, the order of the modes, and last the pictures and sounds. The steps
 * share their results through gameData(), and some build on values that earlier ones left there.
 * The callbacks at the end are for the SDK: one brings its tasks onto the engine thread, the other
 * opens an ad when the game wakes.
 */
#include "app/StartUp.h"

#include "engine/platform/UserDefaults.h"
#include "game/toolkit/OffersHelper.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/share/ShareManager.h"
#include "sdk/social/SocialManager.h"
#include "sdk/tj/DataTJManager.h"
#include "sdk/xyx/XYXManager.h"

#include <ctime>

using namespace engine;
using zuviru::ad::ADManager;

namespace {

/// The game has nothing that follows the channel's configuration.
void onChannelConfigChanged(zuviru::MMChnl* /*config*/) {}

// Adds to the banner height that the launch has stored, so it must run after that and only once; a
// second call would add another 10.
void reserveTallScreenInsets() {
    constexpr int kReferenceInset = 80;
    constexpr float kReferenceHeight = 2280;
    constexpr int kBannerExtra = 10;

    GameData& data = gameData();
    data.notchHeight = 0;
    if (!OffersHelper::isFullScreen() && !Logic::isFullScene())
        return;
    const int height = static_cast<int>(frameSize().height);
    // Scales the inset with the frame: 2280 pixels give 80, and 2400 give 84.2, cut to 84.
    data.notchHeight = static_cast<int>(static_cast<float>(height * kReferenceInset) / kReferenceHeight);
    data.bannerHeight += kBannerExtra;
}

/// An earlier edition kept the diamonds under a key of its own.
void takeOverOldDiamonds() {
    constexpr const char* kOldKey = "GameCoin";
    constexpr int kNone = -1;

    // An old balance of zero is taken over like any other and replaces what the save held; only a
    // negative number means there is nothing to take.
    const int diamonds = userDefaults().integer(kOldKey, kNone);
    kz::LogText(kzTTFLabel::getNameByInt("old tg diamondnum:%d", diamonds));
    if (diamonds < 0)
        return;
    gameData().diamondNum = diamonds;
    gameData().dataSave();
    // Marked as taken only after the save. If the game ends between the two, the next start
    // repeats the takeover instead of losing the diamonds.
    userDefaults().setInteger(kOldKey, kNone);
}

// The save is loaded before the old diamonds are taken over, as loading afterwards could put its
// own number back.
void loadPlayer() {
    GameData& data = gameData();
    data.loadSaveFile();
    data.configInit();
    data.InitLimitGift();
    takeOverOldDiamonds();
    data.restartBanner = false;
    data.canOpenVideo = true;
    data.skipLevelWinAd = true;
    data.beginDay(std::time(nullptr));
}

// The path doubles as the name of the frame, which covers the texture from its origin to the given
// size.
void registerFrame(const std::string& file, Size size) {
    registerSpriteFrame(file, {loadTexture(file), {{}, size}});
}

// The list holds names relative to the folder while the music is a full path, so they are joined
// before comparing. Music that the list does not name is not preloaded.
void preloadSounds(const std::string& folder, const std::string& music) {
    for (const std::string& name : kz::getVideoName(folder + "LIST.TXT")) {
        if (folder + name == music)
            audio().preloadMusic(music);
        else
            audio().preloadEffect(folder + name);
    }
}

} // namespace

void kz::preLoad() {
    initData();
    reserveTallScreenInsets();
    loadPlayer();
    getOrderFromDefault();
    LogText("preLoad");
    for (const std::string colour : {"red", "yellow", "blue", "green", "purple"})
        registerFrame("animation/daoju_images/skill4_" + colour + ".png", {50, 60});
    preloadSounds("video/", kzMusic::kMenuMusic);
    preloadSounds("video/FillUp/", kzMusic::kFillUpMusic);
    registerFrame("icon_cjlb.png", {140, 165});
}

void kz::initData() {
    setGameLanguage();
    // Comes before the modules start, so that a result that arrives early already has a way to the
    // engine thread.
    zuviru::setMainThreadDispatcher(runOnEngineThread);
    zuviru::MMChnlManager::getInstance()->addMMChnlChangedListener(onChannelConfigChanged);
    zuviru::CoreManager::init();
    ADManager::init();
    zuviru::tj::DataTJManager::init();
    zuviru::social::SocialManager::init();
    zuviru::share::ShareManager::init();
    zuviru::XYXManager::getInstance()->init();
}

// Appends without clearing, so a second call would list each mode twice.
void kz::getOrderFromDefault() {
    std::vector<int>& order = gameData().modeOrder;
    order.insert(order.end(), {1, 2, 3, 4, 5});
}

void kz::setGameLanguage() {
    gameData().language = GameData::kDefaultLanguage;
}

void onAwakenAd() {
    constexpr const char* kPosition = "game_awaken";
    if (ADManager::isAdReady(kPosition))
        ADManager::openAd(kPosition);
}

// An empty function would throw std::bad_function_call when the scheduler came to call it, so it
// is dropped before it is queued.
void runOnEngineThread(std::function<void()> task) {
    if (task)
        scheduler().post(std::move(task));
}
