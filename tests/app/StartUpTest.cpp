/*
 * Checks the start of the app step by step: what is shown and loaded at which moment, and when the
 * menu takes over. Other tests cover older saved diamonds, work handed over by another thread and
 * time spent in the background. A parameterised part starts the app on several frames and channels
 * and compares the visible height, the banner reserve and the top inset. Tests about timing call
 * launch() and move the clock themselves, while the others call boot().
 */
#include "app/StartUp.h"
#include "engine/platform/UserDefaults.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Settings.h"
#include "tests/support/Phone.h"
#include "tests/support/game/GameTest.h"

#include <thread>

using namespace engine;

namespace {

class StartUp : public support::GameTest {};

TEST_F(StartUp, ShowsTheStartPageLoadsAndHandsOverAfterThreeSeconds) {
    launch();
    advance(0.05f);
    EXPECT_NE(findPicture("brand/title.png"), nullptr);
    EXPECT_EQ(findPicture("logo/logo.png"), nullptr);
    // The order of modes is still empty while the title shows, so the page appears before loading
    // has filled anything in.
    EXPECT_THAT(gameData().modeOrder, ::testing::IsEmpty());

    advance(0.1f);
    EXPECT_THAT(gameData().modeOrder, ::testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(savedBlock().lastPlayDay, std::time(nullptr) / 86400);
    EXPECT_EQ(gameData().turnTable.size(), 8);
    EXPECT_NE(findSpriteFrame("animation/daoju_images/skill4_red.png"), nullptr);

    // The clock stands at 0.05 + 0.1 + 2.8 = 2.95 seconds here, just short of three. The next 0.1
    // crosses the limit.
    advance(2.8f);
    EXPECT_FALSE(isOnMenu());
    advance(0.1f);
    EXPECT_TRUE(isOnMenu());
}

TEST_F(StartUp, TheTimeThatLoadingTakesCountsTowardTheThreeSeconds) {
    launch();
    advance(0.15f);
    // One long frame instead of many short ones: 0.15 + 2.9 = 3.05 seconds, so the menu is due
    // only if the long frame counts in full.
    step(2.9f);
    EXPECT_TRUE(isOnMenu());
}

TEST_F(StartUp, OldDiamondsAreTakenOverOnce) {
    userDefaults().setInteger("GameCoin", 0);
    boot();
    EXPECT_EQ(savedBlock().diamondNum, 0);
    gameData().diamondNum = 8;
    gameData().dataSave();
    // Loading a second time would put the count back to the old value of 0 if that were taken over
    // again.
    kz::preLoad();
    EXPECT_EQ(gameData().diamondNum, 8);
}

TEST_F(StartUp, ResultsFromAnotherThreadWaitForTheNextFrame) {
    boot();
    bool ran = false;
    std::thread([&] {
        // An empty function goes first, to show that it does not keep the next one from running.
        runOnEngineThread({});
        zuviru::runOnMainThread([&] { ran = true; });
    }).join();
    // The thread has been joined, so the function was already handed over, and only the missing
    // frame holds it back.
    EXPECT_FALSE(ran);
    step();
    EXPECT_TRUE(ran);
}

TEST_F(StartUp, NoTimePassesInTheBackground) {
    launch();
    Application::current()->onBackground();
    // Four seconds would be more than enough for the menu if they counted.
    advance(4);
    Application::current()->onForeground();
    EXPECT_FALSE(isOnMenu());
    advance(3.1f);
    EXPECT_TRUE(isOnMenu());
}

struct Phone {
    const char* name;
    Size frame;
    const char* channel;
    bool notched;
    int visibleHeight, banner, inset;
};

class Screens : public support::GameTest, public ::testing::WithParamInterface<Phone> {
protected:
    Screens() : GameTest(GetParam().frame) {}
};

TEST_P(Screens, GetTheirBannerReserveAndTopInset) {
    const Phone& phone = GetParam();
    zuviru::Settings::set(zuviru::Setting::Channel, phone.channel);
    // The phone and its answer are set up before boot(), so that they are in place when the start
    // asks about the notch.
    if (phone.notched) {
        support::startPhone();
        support::java::answer("OfferHelper.isConcaveScene", "true");
    }
    boot();
    EXPECT_NEAR(visibleSize().height, phone.visibleHeight, 1);
    EXPECT_EQ(gameData().bannerHeight, phone.banner);
    EXPECT_EQ(gameData().notchHeight, phone.inset);
    // A point moves up by the height gained over 1136 and down by the inset. For Tall that is 300
    // + 1351 - 1136 - 80 = 435, for Notched 300 - 67 = 233.
    EXPECT_NEAR(kz::posChange({100, 300}).y, 300 + phone.visibleHeight - 1136 - phone.inset, 1);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Screens,
                         ::testing::Values(Phone{"SixteenToNine", {720, 1280}, "desktop", false, 1136, 105, 0},
                                           Phone{"TallerBanner", {720, 1280}, "xiaomi", false, 1136, 130, 0},
                                           Phone{"Notched", {1080, 1920}, "desktop", true, 1136, 115, 67},
                                           Phone{"Tall", {1080, 2280}, "desktop", false, 1351, 99, 80},
                                           Phone{"OnTheThreshold", {530, 1000}, "desktop", false, 1136, 109, 35}),
                         [](const auto& test) { return test.param.name; });

} // namespace
