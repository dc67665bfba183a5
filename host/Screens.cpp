/*
 * Lists the screens that --open can reach, each with a function that brings the game there. Some
 * set a mode and start a game; others put up the menu or a game first and lay a page over it, with
 * showMenu, overMenu and overGame doing the shared part. Options::parse uses findScreen to check a
 * name, and openWindow uses it to get the function to run.
 */
#include "host/Screens.h"

#include "game/leaderboard/HokRank.h"
#include "game/leaderboard/RankScene.h"
#include "game/modes/drag/OneZeroScene.h"
#include "game/modes/levelmap/TgLevel.h"
#include "game/pages/AppInfoLayer.h"
#include "game/pages/MenuADLayer.h"
#include "game/pages/PayScene.h"
#include "game/pages/PlaqueLayer.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MainScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/xyx/XYXConfig.h"

#include <algorithm>

using namespace engine;

namespace host {
namespace {

void play(GameMode mode) {
    // The mode is set first, so it is in place when showGame runs.
    gameData().gameMode = mode;
    appLinks().showGame();
}

/// Puts the menu on the stage at once, for a page to lie over.
Scene* showMenu() {
    // The first menu of a run would lay the daily gift over the page.
    gameData().menuEnterCount = 1;
    kz::backToMain();
    // A step of no time puts the requested scene in place, so that runningScene() gives the menu
    // and not the scene before it.
    stage().advance(0);
    return runningScene();
}

PayScene& overMenu() {
    showMenu();
    return payScene();
}

/// The same for a game. Its tutorial is passed over, which would lie on the page.
GameScene& overGame() {
    gameData().oneZeroData.guideDone = true;
    play(GameMode::Square);
    stage().advance(0);
    // The pointer is followed without a test, which relies on the step above having made the game
    // scene current.
    return *GameScene::current();
}

void openOneZero() {
    gameData().gameMode = GameMode::Square;
    // Goes to its scene directly, not through showGame as play() does.
    stage().replaceScene(OneZeroScene::createScene());
}

void openFalling() {
    // Fixes the control type, so the screen does not depend on the one set before.
    gameData().controlType = GameData::kTapToPlace;
    play(GameMode::Falling);
}

void openRankUp() {
    // Both sample players must be in the star list before the page is opened on that same list.
    rankScene().addUser({.isSelf = true, .nickname = "You", .rank = 1, .score = 5200}, kStarList);
    rankScene().addUser({.nickname = "Sample", .rank = 2, .score = 4800}, kStarList);
    overGame().rankUpUI(2, kStarList, 3, true);
}

void openLevelList() {
    showMenu();
    TgLevel::open();
}

void openLeaderboard() {
    showMenu();
    rankScene().rankMainPage(kStarList);
}

void openSecondLeaderboard() {
    showMenu();
    kz::openRankScene();
}

void openFillUpProps() {
    gameData().gameMode = GameMode::FillUp;
    overMenu().fillupProp();
}

void openGameHallPage() {
    showMenu();
    MainScene::jinliBack();
}

void openAppInformation() {
    showMenu();
    AppInfoLayer::create()->show();
}

void openIconRow() {
    // Static because the layer is given a pointer to it, which must stay good after this function
    // returns.
    static zuviru::XYXConfig sample;
    sample.parse("promotion/sample.xml");
    Scene* scene = showMenu();
    scene->add(ColorLayer::create({20, 22, 61}, {visibleSize().width, 140}), 1);
    scene->add(MenuADLayer::create(&sample), {.at = Vec2{0, -30}, .z = 1});
}

void openImagePopUp() {
    PlaqueLayer* popUp = showMenu()->add(PlaqueLayer::create(), 1);
    popUp->setImage("promotion/diamonds-poster.png");
    popUp->setUrl("sample");
}

// The functions are plain pointers, so a lambda here cannot capture anything. A new entry is
// enough for "--open list" to print it and for parse to accept it. Two names must stay unused:
// "list", which parse takes for itself, and the empty one, which means that no screen was asked
// for.
const Screen kScreens[] = {
    {"menu", kz::backToMain},

    {"square", [] { play(GameMode::Square); }},
    {"onezero", openOneZero},
    {"hexagon", [] { play(GameMode::Hexagon); }},

    {"stars", [] { play(GameMode::Stars); }},
    {"fill-up", [] { play(GameMode::FillUp); }},
    {"levels", openLevelList},

    {"falling", openFalling},
    {"falling-buttons", [] { play(GameMode::FallingButtons); }},

    {"rank-up", openRankUp},
    {"fill-up-result", [] { overGame().jiesuanPage(); }},
    {"second-fail-page", [] { overGame().hokFaildPage(); }},
    {"picture-settings", [] { showMenu()->find<MainScene>("mainlayer")->set(); }},
    {"game-hall", openGameHallPage},

    {"leaderboard", openLeaderboard},
    {"best-players", openSecondLeaderboard},
    {"leaderboard-invitation", [] { overMenu().rankRoot(); }},
    {"fill-up-props", openFillUpProps},

    {"monthly-card", [] { overMenu().vipRewardPage(false); }},
    {"about", [] { overMenu().aboutus(); }},
    {"fill-up-help", [] { overMenu().helpFillUp(); }},
    {"rating", [] { overMenu().starPage(); }},
    {"first-tip", [] { overMenu().firstTip(); }},
    {"app-info", openAppInformation},
    {"icon-row", openIconRow},
    {"image-pop-up", openImagePopUp},
};

} // namespace

std::span<const Screen> screens() {
    return kScreens;
}

const Screen* findScreen(std::string_view name) {
    // The match is exact, so "Menu" does not find "menu". The span looks into a static array, so
    // the pointer given back stays good for the whole run.
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    return found == screens().end() ? nullptr : &*found;
}

} // namespace host
