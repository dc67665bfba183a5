/*
 * Opens the main menu in a simulated app, taps its buttons by name and checks the pages, sounds,
 * saved settings and Java calls that follow. Settings, the video supply and most Java answers are
 * put in place before the menu or page that reads them opens. Waits just short of and just past a
 * delay pin down what the menu does by itself.
 */
#include "game/scenes/MainScene.h"
#include "game/scenes/GameScene.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/Settings.h"
#include "tests/support/Phone.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

namespace java = support::java;

// openAsARegular() keeps the tutorials out of the way; tests that call openMenu() alone leave them
// as they are.
class MainMenu : public support::GameTest {
protected:
    void openAsARegular() {
        skipTutorials();
        openMenu();
    }

    /// In percent of the screen's height; 0 for a hidden button.
    [[nodiscard]] std::vector<long> modeButtonHeights() const {
        // The heights come in the fixed order of the names below, whatever order the menu shows,
        // so a case lists where each button stands. A y of 602 on the 1136 high layout gives 53.
        std::vector<long> heights;
        for (const char* name : {"Button_dj", "Button_wmxc", "Button_lj", "Button_td", "Button_ts"})
            heights.push_back(find(name)->isShown() ? std::lround(100 * find(name)->position().y / 1136) : 0);
        return heights;
    }
};

// In {4, 1, 4} the second entry puts button 1 at 35, and the repeated 4 stands at 26, the height
// of its last mention and not of its first. Modes that are not listed are hidden, and an empty
// order hides all five.
TEST_F(MainMenu, TheModeButtonsStandInTheGivenOrder) {
    const std::pair<std::vector<int>, std::vector<long>> cases[] = {
        {{1, 2, 3, 4, 5}, {53, 44, 35, 26, 17}}, {{4, 1, 4}, {35, 0, 0, 26, 0}}, {{}, {0, 0, 0, 0, 0}}};
    boot();
    for (const auto& [order, heights] : cases) {
        gameData().modeOrder = order;
        openMenu();
        EXPECT_EQ(modeButtonHeights(), heights);
    }
    for (const char* name : {"Button_xl", "Button_jx", "Button_hpb", "Button_Action"})
        EXPECT_FALSE(find(name)->isShown()) << name;
}

// The channel is set before the menu opens, as it decides whether the agreement starts out
// refused. Three refused taps still leave one pointing hand, not three; accepting takes it away,
// and the next mode button opens a game.
TEST_F(MainMenu, AModeStartsOnlyWithTheAgreementAccepted) {
    zuviru::Settings::set(zuviru::Setting::Channel, "oppo");
    openAsARegular();
    EXPECT_FALSE(find("more_games")->isShown());
    tap("Button_lj");
    tap("Button_ts");
    tap("Button_wmxc");
    EXPECT_TRUE(isOnMenu() && showsKey("xieyi"));
    EXPECT_EQ(shown<handNode>().size(), 1);
    EXPECT_EQ(zuviru::CoreManager::getGameName(), "fkms");
    EXPECT_EQ(gameData().controlType, GameData::kTapToPlace);

    tap("Button_xiyi_4");
    EXPECT_THAT(shown<handNode>(), ::testing::IsEmpty());
    EXPECT_TRUE(Logic::getXyValue() && find("xiyi_5")->isShown());
    tap("Button_td");
    EXPECT_NE(GameScene::current(), nullptr);
    EXPECT_EQ(music(), "");
}

// The two waits place the opening between 1.9 and 2.1 s. On the second entry 4 s pass, about twice
// that delay, so a page that was merely late would be noticed.
TEST_F(MainMenu, TheSignInOpensByItselfOnlyOnTheFirstEntry) {
    openMenu();
    advance(1.9f);
    EXPECT_FALSE(kz::isPageOpen());
    advance(0.2f);
    EXPECT_TRUE(kz::isPageOpen());
    openMenu();
    advance(4);
    EXPECT_FALSE(kz::isPageOpen());
}

// Without videos both buttons are hidden. Once a video has been on offer and is gone again, the
// diamond button disappears while the wheel stays. The music is silent during the video and must
// be back afterwards.
TEST_F(MainMenu, FreeDiamondsFollowTheirVideoButTheWheelStays) {
    boot();
    ads.setVideosAvailable(false);
    openAsARegular();
    advance(1.1f);
    EXPECT_FALSE(find("Button_mfzs")->isShown() || find("Button_turn")->isShown());

    ads.setVideosAvailable(true);
    step();
    tap("Button_mfzs");
    EXPECT_EQ(music(), "");
    ads.finishVideo();
    ads.setVideosAvailable(false);
    advance(0.1f);
    EXPECT_EQ(music(), kzMusic::kMenuMusic);
    EXPECT_FALSE(find("Button_mfzs")->isShown());
    EXPECT_TRUE(find("Button_turn")->isShown());
}

// After the second tap on the gear the slide is closed, so a tap where the sound button lies must
// leave the sound on. Help can be pressed 0.3 s later, the same wait that followed the first
// opening.
TEST_F(MainMenu, TheSlideSwitchesTheSoundAndHidesBehindItsGear) {
    openAsARegular();
    tap("Button_set");
    advance(0.3f);
    tap("Button_sound1");
    advance(0.1f);
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(savedBlock().soundOn);
    tap("Button_sound2");
    EXPECT_EQ(music(), kzMusic::kMenuMusic);

    tap("Button_set");
    advance(1);
    tap("Button_sound1");
    EXPECT_TRUE(savedBlock().soundOn);
    advance(0.3f);
    tap("Button_help");
    EXPECT_TRUE(kz::isPageOpen());
}

// The names work the other way round here: sound2 switches the sound off and sound1 switches it
// on, whereas Button_sound1 is the one that mutes. The last control is tapped by its position
// instead of a name.
TEST_F(MainMenu, ThePictureSettingsDoTheSame) {
    openAsARegular();
    find<MainScene>("mainlayer")->set();
    EXPECT_FALSE(find("help")->isShown() || find("aboutus"));
    tap("set");
    tap("sound2");
    EXPECT_FALSE(savedBlock().soundOn);
    tap("sound1");
    EXPECT_TRUE(savedBlock().soundOn);
    tap(Vec2{89, 224});
    EXPECT_TRUE(kz::isPageOpen());
}

// Back is pressed twice before each answer, and a single tap must leave no page open. Exit ends
// the game a moment later, not within the tap itself.
TEST_F(MainMenu, TheBackKeyAsksOnceBeforeTheGameEnds) {
    openAsARegular();
    for (const char* stay : {"Button_continue", "cha"}) {
        pressBack();
        pressBack();
        tap(stay);
        EXPECT_FALSE(kz::isPageOpen());
    }
    pressBack();
    tap("Button_exit");
    EXPECT_FALSE(stage().hasEnded());
    advance(0.15f);
    EXPECT_TRUE(stage().hasEnded());
}

// The channel's dialog replaces the menu's own page. The test then calls onGameExit() in the place
// of the channel's answer, and only after that must the loader be told and the game end.
TEST_F(MainMenu, AChannelWithAnExitDialogShowsItsOwn) {
    support::startPhone();
    java::answer("PayManagerNative.isExitGame", "true");
    openAsARegular();
    pressBack();
    EXPECT_FALSE(kz::isPageOpen());
    EXPECT_EQ(java::calls("PayManagerNative.openExitGame").size(), 1);
    zuviru::pay::PayManager::onGameExit();
    EXPECT_EQ(java::calls("ZuviruLoaderNative.onExit").size(), 1);
    EXPECT_TRUE(stage().hasEnded());
}

// The privilege is asked for anew each time the page opens, so an answer given between the two
// openings is enough to bring the hall's button out. Launching the hall leaves the page up, and
// its second button can still end the game.
TEST_F(MainMenu, TheGameHallIsOfferedOnlyWithItsPrivilege) {
    support::startPhone();
    openAsARegular();
    MainScene::jinliBack();
    EXPECT_FALSE(find("jinli/Button_1")->isShown());
    tap("jinli/Button_3");
    EXPECT_EQ(find("jinli"), nullptr);

    java::answer("GNGameHallSDK.isSupportGamePrivilege", "true");
    MainScene::jinliBack();
    tap("jinli/Button_1");
    EXPECT_EQ(java::calls("GNGameHallSDK.launchGNGameHall").size(), 1);
    tap("jinli/Button_2");
    EXPECT_TRUE(stage().hasEnded());
}

} // namespace
