/*
 * Plays the lucky wheel page with a fixed random number and compares the segment it stops on with
 * the prize in the save block. A spin begins with a tap on menu_1, goes on when its video has been
 * watched, and is over when the stop sound plays. The remaining tests disturb that path: the day's
 * last spin, a prize that needs a second video, a page closed midway, a bad table and missing
 * videos.
 */
#include "game/pages/WheelPrize.h"
#include "tests/game/pages/PagesTest.h"

using namespace engine;

namespace {

class LuckyWheel : public PagesTest {
protected:
    // Draws that fall on these segments of the packaged table.
    static constexpr int kFewDiamonds = 0, kBomb = 30, kSecondVideo = 68, kLightning = 99;

    void open() {
        payScene().turnTable();
        advance(0.5f);
    }

    void spinTo(int draw) {
        alwaysDraw(draw);
        // A stop sound remembered from an earlier spin would end the wait below at once.
        forgetSounds();
        tap("menu_1");
        finishVideo();
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(advanceUntil([this] { return played("video/Wheel_stop.mp3"); }));
    }

    // Segments count from 0 and widgets from 1, so segment 7 is reward_8. A missing shade also
    // reads as lit, because isShown is false for a node that is not found.
    [[nodiscard]] bool isLit(int segment) const { return !isShown("reward_" + std::to_string(segment + 1) + "/shade"); }
};

TEST_F(LuckyWheel, ThePackagedTableIsWholeAndItsWeightsMakeAHundred) {
    int weights = 0;
    for (int segment = 0; segment < WheelPrize::kSegments; ++segment) {
        EXPECT_TRUE(WheelPrize::of(gameData().turnTable, segment));
        // The table is keyed from 1, and the weight is the fifth value of a row.
        weights += gameData().turnTable.at(segment + 1).at(4);
    }
    EXPECT_EQ(weights, 100);
}

TEST_F(LuckyWheel, EachSpinStopsOnTheDrawnSegmentAndSavesItsPrize) {
    const int lightnings = gameData().stockOf(4);
    open();
    spinTo(kLightning);
    EXPECT_TRUE(isLit(7) && !isLit(0));
    EXPECT_EQ(savedBlock().stockOf(4), lightnings + 1);
    tap(visibleCenter());

    spinTo(kFewDiamonds);
    EXPECT_TRUE(isLit(0) && !isLit(7));
    tap(visibleCenter());
    advance(2);
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 2);
    EXPECT_EQ(find<TextNode>("csb/diamond")->text(), "5");
    // Two of the day's 20 spins are used, which leaves 18.
    EXPECT_EQ(find<TextNode>("num")->text(), "18");
}

TEST_F(LuckyWheel, TheLastSpinOfTheDayCannotBeDoubled) {
    gameData().turnTimes = 19;
    alwaysDraw(kBomb);
    open();
    tap("menu_1");
    finishVideo();
    advance(1);
    // Tapped while the wheel is still turning: a second video here would mean a 21st spin.
    tap("menu_1");
    EXPECT_EQ(ads.playingVideo(), "");
    advance(8);
    EXPECT_EQ(savedBlock().turnTimes, 20);
    EXPECT_TRUE(isShown("tip2") && !isShown("menu_1"));
}

TEST_F(LuckyWheel, TheBigPrizeWaitsForASecondVideoEvenWhenThePageIsClosed) {
    open();
    spinTo(kSecondVideo);
    // The wheel has stopped, but the spin is not counted until the second video ends.
    EXPECT_EQ(savedBlock().turnTimes, 0);
    finishVideo();
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 22);

    spinTo(kSecondVideo);
    // This closes the page while the second video is playing; the prize must still arrive, 22 + 22
    // = 44 in all.
    tap("cha");
    finishVideo();
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 44);
    EXPECT_EQ(savedBlock().turnTimes, 2);
}

TEST_F(LuckyWheel, ClosingItDuringTheFirstVideoForfeitsTheSpin) {
    open();
    tap("menu_1");
    tap("cha");
    // The page is opened anew before the video ends, so its end must not set the new wheel
    // turning.
    open();
    finishVideo();
    advance(8);
    EXPECT_FALSE(played("video/Wheel_move.mp3"));
    EXPECT_EQ(gameData().turnTimes, 0);
}

TEST_F(LuckyWheel, ABadRowGrantsNothingAndTheWheelGoesOn) {
    open();
    for (const std::vector<int>& row : {std::vector{1, 7, 1, 1, 100}, {1, 1, 9, 2, 100}, {1, 1}}) {
        // The table now holds a single row, so the other segments have none. The turn count stays
        // 0, which lets the same page spin again for the next bad row.
        gameData().turnTable = {{1, row}};
        spinTo(kFewDiamonds);
        EXPECT_EQ(gameData().diamondNum, kStartDiamonds);
        EXPECT_EQ(gameData().turnTimes, 0);
    }
}

TEST_F(LuckyWheel, ItWaitsUntilAVideoIsReady) {
    ads.setVideosAvailable(false);
    open();
    advance(2);
    EXPECT_TRUE(isShown("tip1") && !isShown("menu_1"));
    ads.setVideosAvailable(true);
    EXPECT_TRUE(advanceUntil([this] { return isShown("menu_1") && !isShown("tipShow"); }));
}

} // namespace
