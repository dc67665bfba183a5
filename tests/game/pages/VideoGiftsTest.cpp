/*
 * Checks the gifts of the game, most of them earned by watching a video. The reward comes when the
 * video has been watched to its end, and it must come even if the page or layer that asked for it
 * has been closed by then. The level gift also reports back through a callback with a waiting
 * time, which the fixture collects. Random draws are fixed, so each test knows which gift to
 * expect.
 */
#include "game/pages/LimitPropLayer.h"
#include "tests/game/pages/PagesTest.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Gifts : public PagesTest {
protected:
    void openLevelGift() {
        payScene().levelWinGift([this](float wait) { mWaits.push_back(wait); });
    }

    // Each call of the callback adds one entry, so the length shows how often it ran.
    std::vector<float> mWaits;
};

TEST_F(Gifts, FreeDiamondsComeOnlyForAVideoWatchedToItsEnd) {
    payScene().turnTip();
    tap("Button_mffh");
    EXPECT_EQ(ads.playingVideo(), "home_mfzs");
    // No other ad may start while this video is playing; closing it early lifts the block but pays
    // nothing.
    EXPECT_FALSE(PayScene::canPlayAd());
    ads.closeVideoEarly();
    step();
    EXPECT_TRUE(PayScene::canPlayAd());
    EXPECT_EQ(gameData().diamondNum, kStartDiamonds);

    tap("Button_mffh");
    finishVideo();
    EXPECT_FALSE(kz::isPageOpen());
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 10);
}

TEST_F(Gifts, FreeDiamondsOutliveTheirPage) {
    payScene().turnTip();
    tap("Button_mffh");
    tap("cha");
    finishVideo();
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 10);
}

TEST_F(Gifts, TheLevelGiftFollowsItsTableOfChances) {
    // The draws sit on both sides of each boundary: up to 21 gives kind 1, 22 to 43 kind 2, 44 to
    // 65 kind 3, 66 to 77 kind 4, and from 78 on kind 0.
    const std::map<int, int> kindByDraw{{21, 1}, {22, 2}, {43, 2}, {44, 3}, {65, 3}, {66, 4}, {77, 4}, {78, 0}};
    for (const auto& [draw, kind] : kindByDraw) {
        const int before = gameData().stockOf(kind);
        alwaysDraw(draw);
        openLevelGift();
        tap("Button_lq");
        finishVideo();
        // Kind 0 is the diamonds, given ten at a time; the other kinds come singly.
        EXPECT_EQ(savedBlock().stockOf(kind) - before, kind == 0 ? 10 : 1) << draw;
        // Taking the list out empties it, so the next round again sees just its own call.
        EXPECT_THAT(std::exchange(mWaits, {}), ElementsAre(2));
        advance(3.1f);
        EXPECT_FALSE(kz::isPageOpen());
    }
}

TEST_F(Gifts, TheLevelGiftIsDoneOnceThoughClosedDuringItsVideo) {
    alwaysDraw(99);
    openLevelGift();
    tap("Button_lq");
    tap("Button_gb");
    finishVideo();
    // One call with no wait: closing the page and the end of the video must not both report.
    EXPECT_THAT(mWaits, ElementsAre(0));
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 10);
}

TEST_F(Gifts, WithoutAVideoThereIsNoLevelGift) {
    ads.setVideosAvailable(false);
    openLevelGift();
    // The callback runs even without a video, so whoever waits for it can continue.
    EXPECT_THAT(mWaits, ElementsAre(0));
    EXPECT_FALSE(kz::isPageOpen());
}

TEST_F(Gifts, TheLimitedPropIsDrawnByWeightAndOutlivesItsLayer) {
    alwaysDraw(25);
    runningScene()->add(LimitPropLayer::create());
    advance(1);
    tap("Button_lq");
    tap("Button_cha");
    EXPECT_FALSE(find("Button_lq"));
    finishVideo();
    EXPECT_EQ(gameData().getLimitPropNum(1), 1);
    EXPECT_TRUE(findPicture("animation/Start/2.png"));

    // With no weight at all no draw can be matched, and the reward falls back to prop 0. The call
    // needs no layer, as getReward is static.
    gameData().limitGift.weights = {0, 0, 0, 0};
    LimitPropLayer::getReward();
    EXPECT_EQ(gameData().getLimitPropNum(0), 1);
}

TEST_F(Gifts, TheGiftBoxReplacesThePausePageAndItsDiamondsStayWhenClosed) {
    alwaysDraw(3);
    // Set beforehand so that the check below can see the gift box clear it.
    gameData().restartBanner = true;
    kz::openDimmedPage({.name = "pauselayer"});
    payScene().prefFreeDiamond();
    EXPECT_FALSE(find("pauselayer"));
    tap(findPicture("animation/Rank/btnlv.png"));
    advance(1);
    EXPECT_FALSE(gameData().restartBanner);
    EXPECT_TRUE(showsText("You got 5 diamonds"));
    tap("Button_Cancel");
    EXPECT_FALSE(kz::isPageOpen());
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 5);
}

} // namespace
