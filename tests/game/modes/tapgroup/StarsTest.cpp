/*
 * Plays the star mode through its scene, mostly from small boards that saveGame writes into the
 * saved record and begin then resumes. Taps pop groups or aim props, finishMove and settle wait
 * until the board stands again, and the checks compare the score, the save and the blocks on the
 * screen. A move passes from Running through Busy back to Running, or to Failed when a round
 * misses its target. Props, gifts and red packets also change the game data, so the tests set
 * those counts before the action that uses them.
 */
#include "game/modes/tapgroup/StartManage.h"

#include "game/pages/LimitPropLayer.h"
#include "tests/support/game/Boards.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using support::groupBoard;
using State = _GAME_STATE;

namespace {

const std::vector<std::string> kSmallBoard{"3455......", //
                                           "11231.....", //
                                           "43221....."};

class Stars : public support::GameTest {
protected:
    /// Puts a game into the save. Its rows are the lowest of the board.
    void saveGame(const std::vector<std::string>& rows, int level = 1, int score = 0) {
        skipTutorials();
        _startdata& record = gameData().startData;
        record.isSave = true;
        record.level = level;
        // The score at the start of the level is stored too, because a revive goes back to it.
        record.score = record.levelStartScore = score;
        record.target = stars::targetFor(level);
        const GroupBoard board = groupBoard(rows);
        for (const Cell cell : GroupBoard().cells())
            record.board[GroupBoard().keyOf(cell)] = board.at(cell);
    }
    void begin() {
        play(GameMode::Stars);
        settle();
    }
    void resume(const std::vector<std::string>& rows, int level = 1, int score = 0) {
        saveGame(rows, level, score);
        begin();
    }

    [[nodiscard]] StartManage* game() const { return manager<StartManage>(); }
    [[nodiscard]] int blocksLeft() const { return static_cast<int>(game()->board().filledCells().size()); }
    void tapCell(Cell cell) { tap(game()->posToposition(cell)); }
    void await(State state, float limit = 15) {
        ASSERT_TRUE(advanceUntil([&] { return game()->mState == state; }, limit));
    }
    void settle() { await(State::Running); }
    // Waiting for Busy comes first: the game is still Running just after a pop, so settle alone
    // would return before the blocks have collapsed.
    void finishMove() {
        await(State::Busy);
        settle();
    }
    void tapWhenThere(const std::string& name) {
        ASSERT_TRUE(advanceUntil([&] { return find(name) != nullptr; })) << name;
        // A popup's button can exist before it reacts, so it gets time before the tap.
        advance(0.8f);
        tap(name);
    }
    void awaitText(const std::string& text) {
        ASSERT_TRUE(advanceUntil([&] { return showsText(text); }, 15)) << text;
    }
    void chooseColour(int colour) { tap(find("paintpanel")->childByTag(colour)); }

    /// Every filled cell shows one block of its colour in its place, and there is no other.
    void expectBlocksMatchBoard() {
        advance(1);
        // Counting the boxes shows that no popped block is left over; the loop then checks colour
        // and place within a hundredth of a unit.
        EXPECT_EQ(std::ssize(shown<StartBox>()), blocksLeft());
        for (const Cell cell : game()->board().filledCells()) {
            ASSERT_NE(game()->blockAt(cell), nullptr);
            EXPECT_EQ(game()->blockAt(cell)->colour(), game()->board().at(cell));
            EXPECT_LT((game()->blockAt(cell)->position() - game()->posToposition(cell)).length(), 0.01f);
        }
    }
};

TEST(StarRules, ScoreTargetsAndBonus) {
    EXPECT_EQ(pointsForGroup(2), 25);
    EXPECT_EQ(pointsForGroup(10), 505);
    EXPECT_EQ(stars::targetFor(2), 2500);
    EXPECT_EQ(stars::targetFor(10), 19060);
    EXPECT_EQ(stars::bonusFor(9), 285);
    // More blocks left over than the bonus allows pay 0 and not a negative amount.
    EXPECT_EQ(stars::bonusFor(11), 0);
}

TEST_F(Stars, TheTutorialWalksThroughEveryPropForNothingAndThenStartsARealGame) {
    play(GameMode::Stars);
    awaitText("Tap two or more");
    tapCell({5, 9});
    EXPECT_EQ(game()->mScore, 0) << "only the pair may be tapped";
    tapCell({2, 9});
    awaitText("The bigger the group");
    tapCell({6, 9});
    awaitText("fill this ring");
    // A pair pays 25 and the five blocks after it 130.
    EXPECT_EQ(game()->mScore, 155);
    EXPECT_FALSE(find<engine::Menu>("hongbaomenu")->isEnabled()) << "the packet waits for its step";
    tap({10, 10});
    EXPECT_TRUE(find<engine::Menu>("hongbaomenu")->isEnabled());
    tap("hongbaomenu");
    tapWhenThere("button_3");
    awaitText("You won a meteor rain");
    tap({10, 10});

    awaitText("The bomb");
    tap("prop2");
    EXPECT_TRUE(showsText("The bomb")) << "only the bomb may be taken";
    tap("prop1");
    tapCell({4, 2});
    awaitText("Paint gives");
    tap("prop2");
    tapCell({0, 0});
    tap("back");
    // Picks a colour that differs from the present one, so 5 becomes 1 and 3 becomes 4. Going back
    // first shows that this does not complete the step.
    chooseColour(game()->board().at({0, 0}) % 5 + 1);
    awaitText("The shuffle");
    tap("prop3");
    awaitText("Lightning clears");
    tap("prop4");
    tapCell({0, 0});

    ASSERT_TRUE(advanceUntil([] { return gameData().startData.guideDone; }, 30));
    settle();
    EXPECT_EQ(blocksLeft(), 100);
    EXPECT_FALSE(gameData().isGuiding);
    // What was used during the tutorial is not charged to the player.
    EXPECT_EQ(savedBlock().diamondNum, 3);
    EXPECT_EQ(savedBlock().starHongbaoNum, 0);
}

TEST_F(Stars, SkippingTheTutorialStartsARealGame) {
    play(GameMode::Stars);
    tapWhenThere("skip");
    settle();
    EXPECT_TRUE(savedBlock().startData.guideDone);
    EXPECT_TRUE(savedBlock().startData.isSave);
    EXPECT_FALSE(kz::isPageOpen());
}

TEST_F(Stars, OverlappingPopsCollapseOnceAndTheGameResumesFromThere) {
    resume(kSmallBoard);
    tapCell({0, 0});
    EXPECT_EQ(game()->mScore, 0) << "a block that stands alone";
    tapCell({2, 0});
    // The second tap hits blocks that are already popping and must not count. The three 2s pay 50
    // and the pair of 1s 25, which makes 75.
    tapCell({2, 0});
    tapCell({0, 1});
    finishMove();
    EXPECT_EQ(game()->mScore, 75);
    expectBlocksMatchBoard();

    const GroupBoard board = game()->board();
    begin();
    EXPECT_EQ(game()->board(), board);
    EXPECT_EQ(game()->mScore, 75);
}

TEST_F(Stars, TheHintComesAfterFiveSecondsAndGoesWithAPop) {
    resume(kSmallBoard);
    advance(4.9f);
    EXPECT_FALSE(find("clickhand")->isVisible());
    advance(0.2f);
    EXPECT_EQ(find("clickhand")->position(), game()->posToposition({1, 1}));
    EXPECT_TRUE(game()->blockAt({0, 1})->isHighlighted());
    // Pops the pair of 5s, which does not include the hinted blocks, so their highlight has to be
    // taken off on purpose.
    tapCell({2, 2});
    EXPECT_FALSE(find("clickhand")->isVisible());
    EXPECT_FALSE(game()->blockAt({0, 1})->isHighlighted());
}

TEST_F(Stars, PausingAtTheEndOfARoundPaysItsBonusOnce) {
    resume({"11234"});
    tapCell({0, 0});
    // The pop leaves 2, 3 and 4 without a pair, so the round is ending when the pause comes.
    advance(1);
    pressBack();
    EXPECT_EQ(game()->mState, State::Paused);
    game()->start();
    EXPECT_EQ(game()->mState, State::Busy);
    settle();
    // The pair pays 25 and three blocks left over pay 1365. A bonus started again by the resume
    // would show up here as a second 1365.
    EXPECT_EQ(game()->mScore, 25 + 1365);
    EXPECT_EQ(game()->mLevel, 2);
    EXPECT_EQ(savedBlock().startData.target, 2500);
}

TEST_F(Stars, AFailedRoundLosesItsSaveAndEitherReviveDealsTheLevelAgain) {
    for (const bool byVideo : {true, false}) {
        resume({"11234"}, 5, 100);
        gameData().diamondNum = 12;
        tapCell({0, 0});
        await(State::Failed);
        EXPECT_FALSE(savedBlock().startData.isSave);
        tapWhenThere(byVideo ? "Button_mffh" : "Button_jxtg");
        if (byVideo)
            ads.finishVideo();
        settle();
        EXPECT_EQ(blocksLeft(), 100);
        // The points of the failed round are gone and the score is back at the level's start.
        EXPECT_EQ(game()->mScore, 100);
        EXPECT_EQ(game()->mLevel, 5);
        // The video costs nothing, while the other button takes 10 diamonds.
        EXPECT_EQ(gameData().diamondNum, byVideo ? 12 : 2);
    }
}

TEST_F(Stars, PropsArePaidWithLimitedOnesThenOwnedOnesThenDiamonds) {
    skipTutorials();
    begin();
    gameData().changeLimitPropNum(0, 1);
    gameData().propNum[0] = 1;
    // Enough for one bomb at 10 diamonds, with 9 left over that do not buy a second.
    gameData().diamondNum = 19;
    const auto bomb = [this] {
        tap("prop1");
        tapCell({0, 0});
        settle();
    };
    bomb();
    // In the corner the bomb reaches only 2 by 2 cells, so it clears 4 blocks: 96, 92 and 88 are
    // left after three bombs.
    EXPECT_EQ(blocksLeft(), 96);
    EXPECT_EQ(savedBlock().propNum[0], 1);
    bomb();
    EXPECT_EQ(savedBlock().diamondNum, 19);
    bomb();
    EXPECT_EQ(savedBlock().diamondNum, 9);
    // The fourth bomb cannot be paid, so no block goes.
    bomb();
    EXPECT_EQ(blocksLeft(), 88);
    EXPECT_TRUE(kz::isPageOpen()) << "diamonds are offered for a video";
    EXPECT_EQ(game()->mScore, 0);
}

TEST_F(Stars, PaintCostsNothingUntilAColourIsChosenAndHoldsTheBoardMeanwhile) {
    resume(kSmallBoard);
    gameData().diamondNum = 10;
    // Going back leaves the 10 diamonds alone, which is why the second round can still pay for the
    // paint.
    for (const bool goesBack : {true, false}) {
        tap("prop2");
        tapCell({0, 0});
        goesBack ? tap("back") : chooseColour(1);
        EXPECT_EQ(gameData().diamondNum, goesBack ? 10 : 0);
    }
    EXPECT_EQ(game()->mState, State::Busy);
    settle();
    EXPECT_EQ(savedBlock().startData.board[0], 1);
    expectBlocksMatchBoard();
}

TEST_F(Stars, TheShuffleLeavesAPairAndLightningClearsAColour) {
    resume(kSmallBoard);
    gameData().diamondNum = 60;
    tap("prop4");
    tapCell({0, 2});
    // The looping sound has to stop with the lightning, or it would play on through the game.
    EXPECT_EQ(loopingSounds().size(), 1U);
    settle();
    EXPECT_TRUE(loopingSounds().empty());
    EXPECT_TRUE(game()->board().cellsOf(3).empty());
    tap("prop3");
    settle();
    // The small board has 14 blocks, three of them of colour 3, and the shuffle keeps the 11 that
    // remain.
    EXPECT_EQ(blocksLeft(), 11);
    EXPECT_TRUE(game()->chessCanEliminate());
    EXPECT_EQ(savedBlock().diamondNum, 0);
    expectBlocksMatchBoard();
}

TEST_F(Stars, NothingCanBeBoughtBeforeTheBoardStandsAndLeavingSilencesTheLightning) {
    skipTutorials();
    gameData().diamondNum = 50;
    play(GameMode::Stars);
    // The tap comes before the first deal has settled, so it must cost nothing.
    tap("prop3");
    EXPECT_EQ(gameData().diamondNum, 50);
    settle();
    tap("prop4");
    tapCell({0, 0});
    advance(0.3f);
    openMenu();
    EXPECT_TRUE(loopingSounds().empty());
}

TEST_F(Stars, TheLimitedStarFallsWithItsBlockAndOpensItsOffer) {
    saveGame(kSmallBoard);
    // Adding 100 to a stored colour marks the star. The key is column times 10 plus row, so this
    // is the 5 at {2, 2}.
    gameData().startData.board[2 * 10 + 2] += 100;
    begin();
    tapCell({2, 0});
    finishMove();
    // The two blocks below it were popped, so the star has dropped from row 2 to row 0 and kept
    // its mark.
    EXPECT_EQ(savedBlock().startData.board[2 * 10 + 0], 105);
    gameData().propNum[0] = 1;
    tap("prop1");
    tapCell({2, 0});
    advance(1);
    EXPECT_EQ(shown<LimitPropLayer>().size(), 1U);
}

TEST_F(Stars, AGiftReachedByOverlappingPopsHoldsTheGameUntilItIsTaken) {
    saveGame(kSmallBoard);
    gameData().starGiftNum = 46;
    begin();
    tapCell({2, 0});
    tapCell({0, 1});
    ASSERT_TRUE(advanceUntil([this] { return find("Button_Lingqu") != nullptr; }));
    EXPECT_EQ(game()->mState, State::Busy);
    EXPECT_TRUE(gameData().isGuiding);
    tapWhenThere("Button_Lingqu");
    settle();
    // The guiding flag blocks the game while the gift is open and has to be cleared once it is
    // taken.
    EXPECT_FALSE(gameData().isGuiding);
    // Leaves while the reward is still flying, to show that it was saved before it arrived.
    openMenu();
    EXPECT_EQ(savedBlock().starGiftGoal, 150);
    EXPECT_GE(savedBlock().diamondNum, 5) << "still in flight when the game was left";
    // Prop ids begin at 1 and the limited counts at 0.
    EXPECT_EQ(gameData().getLimitPropNum(savedBlock().newPropId - 1), 1);
}

TEST_F(Stars, RedPacketsComeWhenTheirClockRunsOutAndTheFirstFiveAreFixed) {
    skipTutorials();
    begin();
    // The clock has not run out, so the tap brings a hint and no packet.
    tap("hongbaomenu");
    EXPECT_TRUE(showsKey("hongbaotip"));
    for (const int wait : {300, 480, 900, 1200, 1800}) {
        // Shortens the wait to one second; taking the packet then sets the next wait in the list.
        gameData().startData.hongbaoTime = 1;
        ASSERT_TRUE(advanceUntil([this] { return find("hbhand") != nullptr; }));
        tap("hongbaomenu");
        tapWhenThere("button_3");
        ASSERT_TRUE(advanceUntil([] { return !kz::isPageOpen(); }));
        EXPECT_EQ(savedBlock().startData.hongbaoTime, wait);
        advance(8);
    }
    // The blocks cleared by a packet are paid as one group, here between 5 and 9 of them.
    EXPECT_EQ(game()->mScore, pointsForGroup(100 - blocksLeft()));
    EXPECT_THAT(blocksLeft(), ::testing::AllOf(::testing::Ge(91), ::testing::Le(95)));
    EXPECT_EQ(savedBlock().diamondNum, 33);
    EXPECT_EQ(savedBlock().propNum, (std::array{1, 1, 0, 0}));
    expectBlocksMatchBoard();
}

} // namespace
