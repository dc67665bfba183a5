/*
 * Plays the three-piece mode through its real scene, from a stored game or from the tutorial. A
 * test first prepares the game data, then begin() opens the scene, and mPlayer drops pieces from
 * numbered slots onto board cells. Results are read from the labels, the tray and the saved block,
 * so the tests cover storing and resuming as well as play. The later tests go through loss,
 * revival and pause, mostly by button names.
 */
#include "game/modes/drag/OneZeroConfig.h"
#include "game/modes/drag/OneZeroScene.h"
#include "tests/support/game/SquarePlayer.h"

using namespace engine;

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ne;

class ThreeAtATime : public support::GameTest {
protected:
    OneZeroManager* begin() {
        gameData().gameMode = GameMode::Square;
        open(OneZeroScene::createScene);
        advance(0.2f);
        return manager<OneZeroManager>();
    }

    // The second of waiting at the end matters to the callers: by then the fail page shows its
    // video button, but its other buttons are still to come.
    OneZeroManager* loseAGame() {
        mPlayer.saveHopelessGame();
        OneZeroManager* game = begin();
        mPlayer.lose();
        advance(1);
        return game;
    }

    support::SquarePlayer mPlayer{*this};
};

TEST_F(ThreeAtATime, RefillsOnlyAnEmptyTrayAndResumesWithItsGaps) {
    mPlayer.saveGame([](Cell) { return false; }, {kShapeSingle, kShapeSquare, kShapeSingle});
    begin();
    mPlayer.move(0, {0, 0});
    mPlayer.move(2, {0, 1});
    // An angle of -1 marks a slot whose piece has been used. The square in slot 1 keeps its angle
    // 0, so the reopened game can tell the gaps from the piece that is left.
    EXPECT_THAT(savedBlock().oneZeroData.angle, ElementsAre(-1, 0, -1));

    begin();
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kNoShape, kShapeSquare, kNoShape));
    EXPECT_EQ(textOf("recentscore/fnt"), "20");
    mPlayer.move(1, {4, 4});
    EXPECT_THAT(mPlayer.tray(), Each(Ne(kNoShape)));
}

TEST_F(ThreeAtATime, DrawsAgainUntilAPieceFits) {
    mPlayer.saveHopelessGame();
    // With a single piece left, one drop empties the tray and sets off the refill.
    gameData().oneZeroData.shape = {kShapeSingle, kNoShape, kNoShape};
    begin();
    OneZeroConfig::getInstance()->initData({"0,1000", "0,0,0,0,0,0,0,9"});
    // Only the type at index 7, the square, has any weight: a draw of 1 picks it and a draw of 0
    // picks the single. The first three draws give three squares, of which none fits, so the tray
    // is drawn again as 1, 0, 1. Scripting after begin() keeps draws made during opening from
    // using up the list.
    scriptDraws({1, 1, 1, 1, 0, 1});
    mPlayer.move(0, {0, 0});
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kShapeSquare, kShapeSingle, kShapeSquare));
}

TEST_F(ThreeAtATime, TheTutorialsThreeDropsScoreByLines) {
    OneZeroManager* game = begin();
    advance(2);
    EXPECT_EQ(find("skip"), nullptr);
    int slot = 0;
    for (const auto& [target, score] : {std::pair{Cell{2, 0}, 20}, {{1, 2}, 140}, {{0, 0}, 480}}) {
        // Before each right drop comes a wrong one: the next slot's piece in the first two rounds,
        // and in the last round the right piece on the wrong cell. None of them may score or use
        // up a piece.
        mPlayer.move(std::min(slot + 1, 2), {5, 5});
        mPlayer.move(slot++, target);
        EXPECT_EQ(game->getmScore(), score);
        advance(1.1f);
    }
    EXPECT_EQ(textOf("recentscore/fnt"), "480");
    EXPECT_EQ(game->getmLevel(), 1);
    EXPECT_TRUE(savedBlock().oneZeroData.guideDone);
}

TEST_F(ThreeAtATime, TheFailPagesButtonsAppearOneAfterAnother) {
    loseAGame();
    const auto shownButtons = [this] {
        std::string names;
        for (const Button* button : shown<Button>())
            names += button->name() + " ";
        return names;
    };
    EXPECT_EQ(shownButtons(), "pause Button_mfjs ");
    advance(1.1f);
    EXPECT_EQ(shownButtons(), "pause cha Button_mfjs Button_jxtg ");
    advance(1.8f);
    // The back key must leave the fail page open, since the restart button is tapped right after
    // it.
    pressBack();
    tap("Button_cxks");
    advance(0.1f);
    EXPECT_EQ(shownButtons(), "pause ");
    EXPECT_EQ(textOf("recentscore/fnt"), "0");
    EXPECT_EQ(textOf("hightestscore/fnt"), "110");
}

TEST_F(ThreeAtATime, AVideoRevivesOnceAndLeavesTheBoardAsItIs) {
    OneZeroManager* game = loseAGame();
    tap("Button_mfjs");
    // The second tap must not start another video: one finishVideo() has to leave none playing.
    tap("Button_mfjs");
    ads.finishVideo();
    advance(0.3f);
    EXPECT_EQ(ads.playingVideo(), "");
    EXPECT_EQ(find("faildlayer"), nullptr);
    EXPECT_EQ(game->board().filledCells().size(), 33);
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kShapeSingle, kShapeLine2, ::testing::_));
    mPlayer.move(0, {2, 2});
    // The stored game has 100 points and losing it added 10, so this single brings 110 to 120. The
    // revival itself gives no points.
    EXPECT_EQ(game->getmScore(), 120);
}

TEST_F(ThreeAtATime, WithoutVideoOrDiamondsTheGameEndsOnTheMenu) {
    boot();
    ads.setVideosAvailable(false);
    loseAGame();
    EXPECT_FALSE(find("Button_mfjs")->isShown());
    tap("Button_jxtg");
    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(Logic::getOnezeroHighScore(), 110);
}

TEST_F(ThreeAtATime, APausedGameGoesOnOrStartsAgain) {
    mPlayer.saveHopelessGame();
    const OneZeroManager* game = begin();
    for (const auto& [button, score] : {std::pair{"Button_jx", 100}, {"cha", 100}, {"Button_cx", 0}}) {
        tap("pause");
        EXPECT_EQ(game->getGameState(), _GAME_STATE::Paused);
        advance(0.5f);
        tap(button);
        // The manager is looked up again here because the last round restarts the game; the
        // pointer from begin() is used only before that tap.
        EXPECT_EQ(mPlayer.manager().mState, _GAME_STATE::Running);
        EXPECT_EQ(textOf("recentscore/fnt"), std::to_string(score));
    }
}

} // namespace
