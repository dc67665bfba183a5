/*
 * Plays the app from the start page to the exit and checks what is on the screen and in the save
 * file. The fixture's helpers wait until a named node is shown before tapping it, and `mPlayer`
 * makes the moves on the board. The single test is one long chain: tutorial, pause, reloading, a
 * loss that a video undoes, a second loss and the exit. Each stage starts from the state that the
 * one before it left.
 */
#include "tests/support/game/SquarePlayer.h"

using namespace engine;

namespace {

/// A new player, from the start page to the exit, by touch and back key alone.
class FirstGame : public support::GameTest {
protected:
    void waitToSee(std::string_view name) {
        ASSERT_TRUE(advanceUntil([&] { return find(name) && find(name)->isShown(); }, 30)) << name;
        advance(0.5f);
    }

    void tapWhenThere(std::string_view name) {
        waitToSee(name);
        tap(name);
    }

    void playUntil(const std::function<bool()>& done) {
        constexpr int kMostMoves = 2000;
        // A fatal assertion leaves only the function it stands in, so the loop has to look for
        // failures itself. The limit on moves turns a game that never gets there into a failed
        // test rather than an endless one.
        for (int moves = 0; !done() && !HasFatalFailure(); ++moves) {
            ASSERT_LT(moves, kMostMoves);
            mPlayer.makeAGoodMove();
        }
    }

    void playToTheEnd() {
        playUntil([this] { return mPlayer.hasLost(); });
    }

    support::SquarePlayer mPlayer{*this};
};

TEST_F(FirstGame, LeadsThroughTheTutorialAndAWholeGameToTheExit) {
    launch();
    tapWhenThere("Button_td");
    waitToSee(TutorialShade::kName);
    mPlayer.move(0, {2, 0});
    waitToSee(TutorialShade::kName);
    mPlayer.move(0, {4, 0});
    playUntil([this] { return mPlayer.manager().mLevel == 2; });

    tap("pause");
    tapWhenThere("Button_music1");
    tapWhenThere("Button_music2");
    // Taken before the game is left, to be compared with what comes back from the save file.
    const SquareBoard::Values board = mPlayer.manager().board().values();
    const auto tray = mPlayer.tray();
    tap("Button_home");

    // All that is left of the game is in the save file.
    gameData().oneZeroData = {};
    gameData().loadSaveFile();
    tapWhenThere("Button_td");
    advance(2);
    EXPECT_EQ(mPlayer.manager().board().values(), board);
    EXPECT_EQ(mPlayer.tray(), tray);
    EXPECT_EQ(textOf("levelfont"), "2");

    playToTheEnd();
    tapWhenThere("Button_mffh");
    ads.finishVideo();
    advance(2);
    // This has to be fatal: if the game still counted as lost, the next `playToTheEnd` would
    // return without a move.
    ASSERT_FALSE(mPlayer.hasLost());

    playToTheEnd();
    waitToSee("countdown");
    EXPECT_EQ(textOf("scorefont"), std::to_string(mPlayer.manager().mScore));
    tapWhenThere("Button_fhzy");
    EXPECT_FALSE(savedBlock().oneZeroData.isSave);

    pressBack();
    tapWhenThere("Button_exit");
    advance(0.2f);
    EXPECT_TRUE(stage().hasEnded());
}

} // namespace
