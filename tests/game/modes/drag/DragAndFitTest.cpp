#include "game/modes/drag/GameManage.h"
#include "tests/support/game/SquarePlayer.h"

using namespace engine;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DragAndFit : public support::GameTest {
protected:
    GameManage* begin() {
        auto* game = play<GameManage>(GameMode::Square);
        advance(0.2f);
        return game;
    }

    /// The single square completes row 0 and column 0, and eight more blocks stay.
    GameManage* beginBeforeACrossing(int score) {
        const auto isFilled = [](Cell cell) {
            return (cell.col == 0) != (cell.row == 0) || (cell.col > 3 && cell.row > 5);
        };
        mPlayer.saveGame(isFilled, {kShapeSingle, kShapeT, kShapeZ}, score);
        return begin();
    }

    support::SquarePlayer mPlayer{*this};
};

TEST_F(DragAndFit, ANewGameOpensWithItsBanner) {
    skipTutorials();
    begin();
    EXPECT_TRUE(showsText("Level 1") && showsText("Goal 300") && played("video/ReadyGo.mp3"));
    EXPECT_TRUE(savedBlock().oneZeroData.isSave);
    advance(1.6f);
    EXPECT_FALSE(showsText("Goal 300"));
}

TEST_F(DragAndFit, ADropScoresMovesTheQueueUpAndIsSaved) {
    mPlayer.saveGame([](Cell) { return false; }, {kShapeL, kShapeT, kShapeZ});
    GameManage* game = begin();
    scriptDraws({kShapeLine4, 1});
    mPlayer.hold(1, {3, 3});
    EXPECT_EQ(shown<BoxLine>().at(0)->position(), game->positionByPos({3, 3}));
    release();
    advance(0.4f);

    EXPECT_THAT(shown<BoxLine>(), IsEmpty());
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kShapeL, kShapeZ, kShapeLine4));
    EXPECT_NEAR(game->trayPiece(1)->position().x, 320, 0.1);
    const _onezerodata saved = savedBlock().oneZeroData;
    EXPECT_EQ(saved.score, 40);
    EXPECT_THAT(saved.angle, ElementsAre(0, 0, 1));
    EXPECT_THAT(SquareBoard(saved.board).filledCells(), ElementsAre(Cell{2, 3}, Cell{3, 3}, Cell{3, 4}, Cell{4, 3}));
}

TEST_F(DragAndFit, APieceThatDoesNotFitGoesBack) {
    GameManage* game = beginBeforeACrossing(0);
    const Vec2 home = game->trayPiece(1)->position();
    mPlayer.move(1, {1, 1});
    EXPECT_TRUE(played("video/dropwrong-drag.mp3"));
    EXPECT_NEAR((game->trayPiece(1)->position() - home).length(), 0, 0.1);
    EXPECT_EQ(game->mScore, 0);
}

TEST_F(DragAndFit, TwoLinesArePraisedAndTheirCrossingCountsOnce) {
    GameManage* game = beginBeforeACrossing(0);
    mPlayer.drop(0, {0, 0});
    advance(0.3f);
    EXPECT_TRUE(findPicture("animation/tupian/Z_zan.png") && played("video/zan_Z.mp3"));
    EXPECT_TRUE(showsText("160"));

    const auto trayBefore = mPlayer.tray();
    game->Rotate(GameManage::Deal::Normal);
    mPlayer.drop(0, {3, 3});
    advance(2);
    EXPECT_EQ(mPlayer.tray(), trayBefore) << "Nothing can be done while the lines vanish";
    EXPECT_EQ(game->board().filledCells().size(), 8);
    EXPECT_EQ(textOf("scorefont"), "160");
}

TEST_F(DragAndFit, ReachingTheTargetIsALevelUpInPlaceOfPraise) {
    GameManage* game = beginBeforeACrossing(190);
    forgetSounds();
    mPlayer.move(0, {0, 0});
    EXPECT_FALSE(played("video/zan_Z.mp3"));
    EXPECT_THAT(sounds(),
                ::testing::IsSupersetOf({"video/levelup.mp3", "video/levelupbegin2.mp3", "video/levelupend.mp3"}));
    EXPECT_EQ(game->board().filledCells().size(), 4);
    EXPECT_TRUE(showsText("Level 2") && showsText("Goal 1300"));
    EXPECT_EQ(savedBlock().oneZeroData.target, 1300);
    EXPECT_FALSE(gameData().skipLevelWinAd);
}

TEST_F(DragAndFit, IsLostWhenNothingFitsAndRevivedWithRoomAndASingleSquare) {
    mPlayer.saveHopelessGame();
    GameManage* game = begin();
    mPlayer.drop(1, {2, 2});
    EXPECT_FALSE(played("video/dropwrong-drag.mp3")) << "A grey piece cannot be picked up";
    mPlayer.lose();
    EXPECT_FALSE(savedBlock().oneZeroData.isSave);
    EXPECT_EQ(findPicture("animation/Start/el_blue2.png"), nullptr);

    game->Resurrection();
    advance(1.4f);
    EXPECT_EQ(game->getTouchState(), _TOUCH_STATE::Locked);
    advance(0.2f);
    EXPECT_EQ(game->getTouchState(), _TOUCH_STATE::Free);
    EXPECT_EQ(game->board().filledCells().size(), 33 - 6);
    EXPECT_EQ(mPlayer.tray()[1], kShapeSingle);
    EXPECT_NE(findPicture("animation/Start/el_blue2.png"), nullptr);
}

TEST_F(DragAndFit, ASlotThatTheVariantSavedEmptyIsDealtAfresh) {
    mPlayer.saveGame([](Cell) { return false; }, {kNoShape, kShapeBigT, kNoShape});
    scriptDraws({kShapeSingle, kShapeSingle, kShapeSquare});
    begin();
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kShapeSingle, kShapeBigT, kShapeSquare));
}

TEST_F(DragAndFit, TheTutorialTakesOnlyItsTwoDrops) {
    GameManage* game = begin();
    mPlayer.move(0, {2, 0});
    EXPECT_EQ(game->mScore, 0) << "Not before the shade is there";
    advance(2);
    mPlayer.move(2, {2, 0});
    mPlayer.move(0, {4, 5});
    EXPECT_EQ(game->mScore, 0);
    EXPECT_TRUE(showsKey("liujiaoguider1"));
    pressBack();
    EXPECT_EQ(find("pauselayer"), nullptr);

    mPlayer.move(0, {2, 0});
    EXPECT_FALSE(savedBlock().oneZeroData.isSave);
    advance(1);
    mPlayer.move(0, {4, 0});
    EXPECT_EQ(TutorialShade::current(), nullptr);
    EXPECT_THAT(game->board().filledCells(), IsEmpty());
    EXPECT_EQ(game->mLevel, 1);
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_TRUE(savedBlock().oneZeroData.guideDone && savedBlock().oneZeroData.isSave);
}

TEST_F(DragAndFit, SkippingTheTutorialLeavesAnEmptyBoard) {
    GameManage* game = begin();
    advance(2);
    mPlayer.move(0, {2, 0});
    advance(1);
    tap("skip");
    EXPECT_THAT(game->board().filledCells(), IsEmpty());
    EXPECT_THAT(mPlayer.tray(), ElementsAre(kShapeLine3, kShapeSquare, kShapeLine3));
    EXPECT_TRUE(savedBlock().oneZeroData.guideDone);
    advance(0.2f);
    mPlayer.move(2, {5, 5});
    EXPECT_EQ(game->mScore, 30);
}

TEST_F(DragAndFit, TheRedPacketCountsDownAndThenShowsItsNextWait) {
    skipTutorials();
    GameManage* game = begin();
    const Label* countdown = game->add(Label::create("", 20), {.name = "hongbaofnt"});
    gameData().oneZeroData.hongbaoTime = 1;
    game->hongbaoFlush(1);
    EXPECT_EQ(countdown->text(), "00:00");
    game->hongbaoFlush(1);
    EXPECT_EQ(countdown->text(), "05:00");
    EXPECT_FALSE(countdown->isVisible());
}

} // namespace
