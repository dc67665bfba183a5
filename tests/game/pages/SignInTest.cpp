/*
 * Covers the daily sign-in page and the payout of the monthly card. Both are opened through
 * PayScene, and their results are read from the save block, so a reward that changed only the data
 * in memory would fail. The daily test carries its holdings from one day to the next, while the
 * card test resets the balance for each case.
 */
#include "tests/game/pages/PagesTest.h"

using namespace engine;

namespace {

using SignIn = PagesTest;

TEST_F(SignIn, AWeekOfClaimsIsSavedDayByDay) {
    struct Holdings {
        int diamonds;
        std::array<int, 4> props;
    };
    // These are running totals. Days 1, 5 and 7 add 10, 20 and 30 diamonds; days 2, 3, 4 and 6 add
    // one prop each, at index 1, 2, 0 and 3.
    const Holdings afterDay[] = {{10, {0, 0, 0, 0}}, {10, {0, 1, 0, 0}}, {10, {0, 1, 1, 0}}, {10, {1, 1, 1, 0}},
                                 {30, {1, 1, 1, 0}}, {30, {1, 1, 1, 1}}, {60, {1, 1, 1, 1}}};
    gameData().diamondNum = 0;
    gameData().propNum = {};
    for (int day = 1; const Holdings& expected : afterDay) {
        const std::string widget = "day_" + std::to_string(day);
        // Without a new day the page would open as already claimed.
        ++gameData().today;
        payScene().dailyClick();
        EXPECT_TRUE(isShown(widget + "/huang") && !isShown(widget + "/zhezhao"));
        tap("sure");
        EXPECT_TRUE(isShown(widget + "/zhezhao") && isShown("fnt_ylq") && !find("hand"));
        EXPECT_EQ(savedBlock().diamondNum, expected.diamonds);
        EXPECT_EQ(savedBlock().propNum, expected.props);
        EXPECT_EQ(savedBlock().dailyClickCount, day++);

        tap(visibleCenter());
        advance(2.6f);
        EXPECT_FALSE(kz::isPageOpen());
    }
}

TEST_F(SignIn, ASecondClaimOnlyClosesThePageAndSparesTheNextOne) {
    payScene().dailyClick();
    tap("sure");
    tap(visibleCenter());
    tap("sure");
    EXPECT_FALSE(kz::isPageOpen());
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 10);

    payScene().dailyClick();
    advance(3);
    EXPECT_TRUE(isShown("fnt_ylq"));
    // Reopened on the same day, the page neither highlights day 2 nor marks it as claimed.
    EXPECT_FALSE(isShown("day_2/huang") || isShown("day_2/zhezhao"));
}

TEST_F(SignIn, TheMonthlyCardPaysForTheDaysSinceItsLastClaim) {
    struct Case {
        bool first;
        int lastMonth, lastDay, amount;
    };
    GameData& data = gameData();
    data.month = 4;
    data.monthDay = 9;
    // From day 5 to day 9 is four days at 10 diamonds, hence 40. A last claim on day 9 itself
    // still pays 10.
    for (const Case& each : {Case{true, 4, 5, 410}, {false, 4, 5, 40}, {false, 4, 9, 10}, {false, 3, 20, 490}}) {
        data.diamondNum = 0;
        data.monthCardMonth = each.lastMonth;
        data.monthCardDay = each.lastDay;
        payScene().vipRewardPage(each.first);
        // The amount is saved as soon as the page opens, before its button is tapped.
        EXPECT_EQ(savedBlock().diamondNum, each.amount);
        EXPECT_EQ(savedBlock().monthCardDay, 9);
        tap("Button_sure");
        EXPECT_FALSE(kz::isPageOpen());
        EXPECT_TRUE(showsText("+" + std::to_string(each.amount) + " diamonds"));
    }
}

} // namespace
