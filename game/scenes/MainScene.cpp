/*
 * Builds the main menu and turns each tap into a page, an advert or a new game. Every button is
 * bound to a tag, and btCb sends the tag on; mode tags reach startMode, which fills in the shared
 * game data before it replaces the scene. Games and the level list stay closed until the agreement
 * is ticked, a state held in _xyValue and copied to the game data. Scheduled checks meanwhile keep
 * the video buttons in line with the adverts that are ready, and the music in line with PayScene's
 * play flag.
 */
#include "game/scenes/MainScene.h"

#include "game/leaderboard/RankScene.h"
#include "game/modes/levelmap/TgLevel.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/scenes/ModeScreens.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Text.h"

#include <algorithm>

using namespace engine;
using zuviru::ad::ADManager;
using zuviru::ad::AdPositionListenerEvent;
using zuviru::pay::PayManager;

namespace {

constexpr float kTextureSweepInterval = 2;
constexpr float kVideoWatchDelay = 1;
constexpr float kSignInDelay = 2;
constexpr float kPushAdDelay = 3;
constexpr const char* kCornerAd = "mini_video";
constexpr const char* kAgreementGroup = "XieYi";
constexpr const char* kAgreementTick = "xiyi_5";

struct ModeButton {
    const char* name;
    MainScene::Tag tag;
};

/// In the order of their numbers, from 1, in `GameData::modeOrder`.
constexpr ModeButton kModeButtons[] = {{"Button_dj", MainScene::kStars},
                                       {"Button_wmxc", MainScene::kLevels},
                                       {"Button_lj", MainScene::kHexagon},
                                       {"Button_td", MainScene::kSquare},
                                       {"Button_ts", MainScene::kFalling}};

struct ModeStart {
    const char* screenName;
    GameMode mode;
};

/// In the order of their tags, from `kStars`.
constexpr ModeStart kModeStarts[] = {{"xxms", GameMode::Stars},          {"ljms", GameMode::Hexagon},
                                     {"tdms", GameMode::Square},         {"fkms", GameMode::Falling},
                                     {"lsfk", GameMode::FallingButtons}, {nullptr, GameMode::FillUp}};

/// The share of the screen's height at which a mode's button stands; nothing for one that is not in the order.
std::optional<double> heightInOrder(const std::vector<int>& order, int number) {
    constexpr double kMiddleHeight = 0.35;
    constexpr double kPitch = 0.09;
    // Gives the place counted from 1, or 0 when the number is absent, because the search then ends
    // at rend. A number listed twice takes its last place. In the order 3, 1, 2, 5, 4, mode 1 has
    // place 2 and the middle is 3, so its height is 0.35 + 0.09 = 0.44.
    const auto place = order.rend() - std::find(order.rbegin(), order.rend(), number);
    if (place == 0)
        return std::nullopt;
    const auto middlePlace = (std::ssize(order) + 1) / 2;
    return kMiddleHeight + kPitch * static_cast<double>(middlePlace - place);
}

void onLevelWinAd(AdPositionListenerEvent event) {
    if (event == AdPositionListenerEvent::Closed)
        kz::winAdCb();
}

// Checked when the delay is over rather than when it begins, so a page opened in the meantime, or
// a sign-in already made today, holds it back.
void offerSignIn() {
    if (!kz::isPageOpen() && gameData().dailyClickDay != gameData().today)
        payScene().dailyClick();
}

} // namespace

Scene* MainScene::createScene() {
    return kz::sceneOf(create());
}

bool MainScene::init() {
    setTag(1);
    Logic::adTjEnter("main");
    kz::LogText("MainScene");
    schedule("armFlush", kTextureSweepInterval, [](float) { dropUnusedTextures(); });
    schedule("adSoundUpdate", 0, [](float) { adSoundUpdate(); });
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});

    GameData& data = gameData();
    data.skipLevelWinAd = true;
    data.isGuiding = false;
    // Takes back what startMode set for most modes; without it adSoundUpdate would keep pausing
    // the menu's music.
    PayScene::setPlayAd(true);
    kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
    _canStart = true;

    // The listener is added on the first entry alone, so returning to the menu does not register
    // it again. The count must be raised before initTG, because openDayClick compares it with 1.
    if (++data.menuEnterCount == 1)
        ADManager::addAdPositionListener("level_win", onLevelWinAd);
    else
        Logic::openAd("game_out");
    Logic::closeAd("banner");
    initTG();
    return true;
}

void MainScene::onEnter() {
    kz::LogText("onEnter");
}

// The layout comes first, since bind and the later steps look up their nodes in it. The
// leaderboard and activity buttons are bound and then hidden.
void MainScene::initTG() {
    mLayout = add(Layout::createFullScreen("animation/mainpage_tg.csb"), {.z = 2, .name = "csb"});
    placeModeButtons();
    initSettings();
    bind("Button_qd", kSignIn);
    addVideoButtons();
    bind("Button_xiyi_3", kPrivacyPolicy);
    bind("Button_xiyi_4", kAgreement);
    bind("Button_hpb", kLeaderboard);
    bind("Button_Action", kActivity);
    pages::setShown(mLayout, "Button_hpb", false);
    pages::setShown(mLayout, "Button_Action", false);
    addMoreGamesButton();
    openDayClick();

    // Applies the stored choice, so a player who has already accepted finds the tick set.
    showAgreement(Logic::getXyValue());
    if (Node* agreement = mLayout->child(kAgreementGroup))
        agreement->setY(agreement->position().y - 20);

    const Vec2 adCentre = pages::screenPoint(0.5f, 0.05f);
    Logic::openOriginAd(kCornerAd, 130, 130, static_cast<int>(adCentre.x), static_cast<int>(adCentre.y));
}

// Gives null when the layout has no such button, so callers must check before they use it. The
// handler captures its tag and does not read it back from the button.
Button* MainScene::bind(std::string_view name, Tag tag) {
    Button* button = kz::onRelease(mLayout, name, {.scale = 0.98f}, [this, tag] { btCb(tag); });
    if (button)
        button->setTag(tag);
    return button;
}

void MainScene::placeModeButtons() {
    int number = 0;
    for (const auto [name, tag] : kModeButtons) {
        // The number goes up for every table entry, even one whose button is missing, so it always
        // matches the table: Button_lj is 3. A button whose number is not in the order is hidden.
        const std::optional<double> height = heightInOrder(gameData().modeOrder, ++number);
        Button* button = bind(name, tag);
        if (button && height)
            button->setY(static_cast<float>(visibleSize().height * *height));
        else if (button)
            button->setVisible(false);
    }
}

// The wheel starts hidden, and only checkVideoState brings it out. That check runs once right
// away, so the first picture is correct, and is scheduled after one second.
void MainScene::addVideoButtons() {
    if (Button* wheel = bind("Button_turn", kWheel))
        wheel->setVisible(false);
    if (Button* diamonds = bind("Button_mfzs", kFreeDiamonds))
        diamonds->run(forever(sequence(rotateTo(0.2f, 5), rotateTo(0.2f, -5))));
    checkVideoState();
    run(after(kVideoWatchDelay, [this] { schedule("checkVideoState", 0, [this](float) { checkVideoState(); }); }));
}

void MainScene::addMoreGamesButton() {
    Menu* button = kzMenu::createWithImage2(
        "ui_gdjc.png", [](MenuItem*) { PayManager::openMoreGame(); }, true);
    button->setVisible(zuviru::SysConfig::getInstance()->getChannel() != "oppo");
    mLayout->add(button, {.at = pages::screenPoint(0.88f, 0.7f), .name = "more_games"});
}

void MainScene::checkVideoState() {
    // Follows readiness both ways, so this button disappears again when its video is no longer
    // available.
    pages::setShown(mLayout, "Button_mfzs", ADManager::isAdReady("home_mfzs", "video"));
    // Once shown, the wheel stays.
    if (ADManager::isAdReady("rotary_mfzs", "video"))
        pages::setShown(mLayout, "Button_turn", true);
}

// Acts only when the flag and the player of the music disagree, so repeated calls do not pause or
// resume twice. With the sound off it leaves the music alone.
void MainScene::adSoundUpdate() {
    if (!gameData().soundOn || PayScene::canPlayAd() == audio().isMusicPlaying())
        return;
    if (PayScene::canPlayAd())
        audio().resumeMusic();
    else
        audio().pauseMusic();
}

// Runs on the first menu entry only. The sign-in is offered a second before the push advert is
// tried.
void MainScene::openDayClick() {
    if (gameData().menuEnterCount != 1)
        return;
    run(after(kSignInDelay, offerSignIn));
    run(after(kPushAdDelay, openPushAd));
}

void MainScene::openPushAd() {
    constexpr const char* kPosition = "home_push";
    const int firstDay = zuviru::stringToValue<int>(ADManager::getAdPositionParam(kPosition, "startLevel"));
    // Counts both ends: a first day of 10 and a last day of 12 make 3 days. Widening before the
    // subtraction keeps the difference from overflowing an int.
    const auto daysPlayed = std::int64_t{gameData().lastPlayDay} - gameData().firstPlayDay + 1;
    if (ADManager::isAdReady(kPosition) && daysPlayed >= firstDay)
        Logic::openAd(kPosition);
}

void MainScene::openGameInAd(Tag tag) {
    const GameData& data = gameData();
    if ((tag == kStars && data.startData.guideDone) || (tag == kHexagon && data.angleData.guideDone) ||
        (tag == kSquare && data.oneZeroData.guideDone) || (tag == kFallingButtons && data.tetrisModelData.guideDone))
        Logic::openAd("game_in");
}

void MainScene::btCb(Tag tag) {
    // Relies on the tags that start something being kStars or higher. Once a game is chosen,
    // further taps on them are ignored until a new menu appears, while lower tags still work.
    if (tag >= kStars && !_canStart)
        return;
    switch (tag) {
    case kHelp:
        return payScene().help();
    case kSoundOff:
    case kSoundOn:
        return switchSound(tag == kSoundOn);
    case kSignIn:
        return payScene().dailyClick();
    case kWheel:
        return payScene().turnTable();
    case kFreeDiamonds:
        return payScene().openVideo();
    case kPrivacyPolicy:
        return Logic::openYszc();
    case kAgreement:
        // showAgreement stores the flipped value in _xyValue, so the next line saves the new
        // state; the two cannot change places.
        showAgreement(!_xyValue);
        return Logic::setXyValue(_xyValue);
    case kLeaderboard:
        return rankScene().rankMainPage(kStarList);
    case kActivity:
        zuviru::CoreManager::openActivity();
        return;
    case kAbout:
        return payScene().aboutus();
    case kMoreGames:
        return PayManager::openMoreGame();
    case kSettings:
        return toggleSlide();
    case kStars:
    case kHexagon:
    case kSquare:
    case kFalling:
    case kFallingButtons:
    case kFillUp:
        return startMode(tag);
    case kLevels:
        return openLevelList();
    }
}

// Sets the mode and start time before checking the agreement, but clears _canStart only after it,
// so a refused tap can be repeated. The mode must be in place before the scene is created, because
// the game scene reads it from the game data.
void MainScene::startMode(Tag tag) {
    const auto [screenName, mode] = kModeStarts[tag - kStars];
    if (screenName)
        Logic::adTjEnter(screenName);
    if (mode == GameMode::Falling)
        gameData().controlType = GameData::kTapToPlace;
    gameData().gameMode = mode;
    gameData().gameStartTime = std::time(nullptr);
    if (!requireAgreement())
        return;

    _canStart = false;
    // This also keeps `adSoundUpdate` from bringing the music back.
    if (mode != GameMode::Stars)
        PayScene::setPlayAd(false);
    // The mode with buttons keeps the corner advert and opens no banner.
    if (mode != GameMode::FallingButtons) {
        Logic::closeAd(kCornerAd);
        Logic::openAd("banner");
    }
    stage().replaceScene(createModeScene(mode));
}

void MainScene::openLevelList() {
    if (!requireAgreement())
        return;
    Logic::adTjEnter("wmxc");
    TgLevel::open();
}

// Updates the running state and the picture but does not save the choice; btCb does that after a
// tap. Accepting also removes the pointing hand that requireAgreement may have added.
void MainScene::showAgreement(bool accepted) {
    gameData().agreementAccepted = _xyValue = accepted;
    pages::setShown(mLayout, kAgreementTick, accepted);
    if (Node* agreement = mLayout->child(kAgreementGroup); agreement && accepted)
        agreement->removeChild("hand");
}

// Says whether play may begin. If not, it shows a message and puts a hand on the tick; the search
// by name keeps a second refusal from adding another hand, and a layout without the tick gets the
// message alone.
bool MainScene::requireAgreement() {
    if (_xyValue)
        return true;
    Toast::makeText("xieyi")->show();
    if (const Node* tick = mLayout->find(kAgreementTick); tick && !tick->parent()->child("hand"))
        tick->parent()->add(handNode::create(), {.at = tick->position(), .z = 1, .name = "hand"});
    return false;
}
