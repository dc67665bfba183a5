/*
 * Plays the mode in which the player taps a marked landing place and the piece travels there by
 * itself, in a well of eleven columns and fourteen rows. Cells are turned into screen points by
 * the game's own chessPos, so taps follow the layout. Most tests store a well and a queue of one
 * shape, tap a tip and wait for the next deal, which also compares the sprites with the well.
 * Others check the tutorial, resuming, pausing, rising rows, and loss with its revival.
 */
#include "game/modes/falling/SceneManage.h"
#include "tests/game/modes/falling/WellTest.h"

using namespace engine;
using State = _GAME_STATE;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FallingBlocks : public WellTest<SceneManage, GameMode::Falling, &SaveBlock::tetrisData> {
protected:
    [[nodiscard]] Vec2 at(Cell cell) const { return game()->chessPos(cell); }
    [[nodiscard]] std::size_t tipsShown() const { return find("pointtiplayer")->children().size(); }
    // sorted() gives tip numbers with the best one first, and the number then looks up the pose. A
    // tap on that pose's origin cell chooses the tip, as the origin is one of the cells it covers.
    [[nodiscard]] Cell bestTip() const { return game()->tips()[game()->tips().sorted().front()].origin(); }
    void placeBest() {
        tap(at(bestTip()));
        awaitPiece();
    }
};

TEST_F(FallingBlocks, TheTutorialTakesOnlyItsTwoTapsAndEndsInALevelUp) {
    play(GameMode::Falling);
    await("bclayer");
    // Neither a tap on another cell, nor the back key, nor three seconds of waiting may move the
    // piece or open the pause page while the tutorial waits for its tap.
    tap(at({0, 4}));
    pressBack();
    advance(3);
    EXPECT_EQ(game()->piece(), (_POINT_TIP{kShapeCorner, kAngle0, 5, 12}));
    EXPECT_FALSE(find("pauselayer"));

    tap(at({4, 3}));
    await("bclayer");
    EXPECT_EQ(game()->mScore, 230);
    EXPECT_FALSE(savedRecord().guideDone);

    tap(at({6, 0}));
    // The tutorial counts as done from the second tap on, before the piece has landed, so leaving
    // during the flight does not bring it back.
    EXPECT_TRUE(savedRecord().guideDone);
    awaitPiece();
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_THAT(drawing(), IsEmpty());
    EXPECT_THAT((std::array{game()->mLevel, game()->mScore, game()->mTarget}), ElementsAre(2, 460, 900));
}

TEST_F(FallingBlocks, FourRowsClearAtOnce) {
    resume({"#..........", "##########.", "##########.", "##########.", "##########."}, kShapeLine4);
    // Column 10 is open through the four lower rows, and the upright line fills it. The lone block
    // above then sinks four rows to the floor.
    tap(at({10, 1}));
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre("#.........."));
    EXPECT_EQ(savedRecord().score, 450);
    EXPECT_TRUE(played("video/great_Z.mp3"));
}

TEST_F(FallingBlocks, APieceWalksUnderAnOverhang) {
    resume({"###........", "#..........", "#.....#####"}, kShapeSquare);
    // The roof in row 2 covers columns 0 to 2, so the square cannot drop straight onto columns 1
    // and 2. It has to come down further right and slide left beneath the roof. The 10 points are
    // for placing it, as no row is full.
    tap(at({1, 0}));
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre("###........", "###........", "###...#####"));
    EXPECT_EQ(game()->mScore, 10);
}

TEST_F(FallingBlocks, TheButtonCyclesTheGroupsAndADragPicksAnyTip) {
    resume({}, kShapeSingle);
    EXPECT_EQ(tipsShown(), 4U);
    drag(at({7, 0}), at({0, 0}));
    // This drag ends beyond the left wall, at column -2. Like the one before it, it must leave the
    // piece unplaced and bring all four tips back.
    drag(at({1, 0}), at({-2, 0}));
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_EQ(tipsShown(), 4U);

    // A single has eleven landing places in an empty well. With at most four tips to a group that
    // makes 4 + 4 + 3, so the third tap on the button returns to group 1.
    for (const int group : {2, 3, 1}) {
        tap("rotate");
        EXPECT_EQ(game()->tipGroupId(), group);
    }
    press(at({0, 0}));
    EXPECT_EQ(tipsShown(), 1U);
    // The place where the finger is lifted counts, not the place where it went down: the block
    // lands in column 7.
    moveTo(at({7, 0}));
    release();
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre(".......#..."));
}

TEST_F(FallingBlocks, APieceLeftAloneHangsThenFallsAndLocks) {
    resume({}, kShapeSingle);
    advance(1.9f);
    EXPECT_EQ(game()->piece().row, 13);
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre(".....#....."));
}

TEST_F(FallingBlocks, AGameGoesOnWhereItWasLeft) {
    resume({}, kShapeT);
    placeBest();
    advance(6);
    const _POINT_TIP piece = game()->piece();
    const auto next = game()->mNextBox;
    const Drawing blocks = drawing();
    // The piece must have left its starting row, or a freshly dealt piece could pass for the
    // resumed one.
    ASSERT_LT(piece.row, 13);

    // Reading the stored data again discards what is in memory, so the game can only go on from
    // what was saved.
    gameData().dataRead();
    begin();
    EXPECT_EQ(game()->piece(), piece);
    EXPECT_EQ(game()->mNextBox, next);
    EXPECT_EQ(drawing(), blocks);
    EXPECT_EQ(game()->mScore, 10);
}

TEST_F(FallingBlocks, AGameLeftBetweenPiecesGoesOnWithTheQueue) {
    // Both negative values stand for no piece in hand. The stored column and row are then ignored,
    // the front of the queue is dealt from the top, and the rest move up by one.
    for (const int stored : {-1, -3}) {
        saveGame({"#.........."}, kShapeT);
        record().shape = stored;
        record().col = record().row = 2;
        record().next = {kShapeT, kShapeSquare, kShapeSingle};
        begin();
        EXPECT_EQ(game()->piece(), (_POINT_TIP{kShapeT, kAngle0, 5, 13})) << stored;
        EXPECT_EQ(game()->mNextBox[0], kShapeSquare) << stored;
        EXPECT_EQ(game()->mNextBox[1], kShapeSingle) << stored;
    }
}

TEST_F(FallingBlocks, APauseOutlastsALevelUpWithItsBonusRow) {
    saveGame({"##.........", "####.......", "######....."}, kShapeSingle);
    record().level = 6;
    // A target of 10 is met by placing one single. The level-up therefore starts while the game is
    // already paused, and its bonus row must not add to the score of 10.
    record().target = 10;
    begin();
    tap(at(bestTip()));
    pauseGame();
    advance(8);
    EXPECT_EQ(game()->mLevel, 7);
    EXPECT_EQ(game()->mState, State::Paused);
    EXPECT_EQ(game()->piece().row, 13);
    EXPECT_EQ(game()->well().getChessTop(), 2);
    EXPECT_EQ(game()->mScore, 10);
    expectBlocksShown();
}

TEST_F(FallingBlocks, AFingerLiftedDuringAPauseSendsNothing) {
    resume({}, kShapeSingle);
    press(at({0, 0}));
    pauseGame();
    release();
    advance(1);
    EXPECT_EQ(game()->mState, State::Paused);
    EXPECT_THAT(drawing(), IsEmpty());
}

TEST_F(FallingBlocks, FromLevelSixRowsRise) {
    saveGame({}, kShapeSingle);
    // At this level a row already rises after the first piece. It lifts the landed single from row
    // 0 to row 1 and has one to three holes of its own.
    record().level = 41;
    begin();
    awaitPiece();
    const Drawing rows = drawing();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], ".....#.....");
    EXPECT_THAT(std::ranges::count(rows[1], '.'), ::testing::AnyOf(1, 2, 3));
}

TEST_F(FallingBlocks, APieceWithNoTipLosesForGoodAndAReviveClearsFourRows) {
    // Thirteen of the fourteen rows are filled except for column 1, so a square finds no place to
    // land and the game is lost before a deal.
    saveGame(Drawing(13, "#.#########"), kShapeSquare);
    gameData().diamondNum = 12;
    play(GameMode::Falling);
    await("faildlayer");
    EXPECT_FALSE(savedRecord().isSave);
    EXPECT_FALSE(find("recentbox"));
    EXPECT_TRUE(findPicture(blockPicture(0, BlockLook::Dimmed)));

    tap("Button_jxtg");
    awaitPiece();
    // The revival costs 10 of the 12 diamonds and takes four of the thirteen rows. The score stays
    // as it was.
    EXPECT_EQ(drawing(), Drawing(9, "#.#########"));
    EXPECT_EQ(game()->mScore, 0);
    EXPECT_EQ(savedBlock().diamondNum, 2);
    EXPECT_TRUE(savedRecord().isSave);
}

TEST_F(FallingBlocks, AReviveDealsOnlyOnceItsRowsHaveGoneThoughAFrameStalls) {
    saveGame(Drawing(13, "#.#########"), kShapeSquare);
    gameData().diamondNum = 12;
    play(GameMode::Falling);
    await("faildlayer");
    tap("Button_jxtg");
    // The stalled frame takes the clock past the start of the clearing in one go.
    advance(0.55f);
    // One long frame may bring several timed actions due together. The deal still has to follow
    // the clearing, which the nine rows and the sprite check in awaitPiece() confirm.
    step(0.95f);
    awaitPiece();
    EXPECT_EQ(drawing(), Drawing(9, "#.#########"));
    EXPECT_EQ(game()->mState, State::Running);
}

TEST_F(FallingBlocks, TheSnuggestTipsCarryAPlayerThroughSeveralLevels) {
    skipTutorials();
    begin();
    // A failed ASSERT inside placeBest() leaves only that helper, so the loop asks HasFailure()
    // itself to avoid playing on after a failure.
    for (int piece = 0; piece < 80 && !HasFailure(); ++piece)
        placeBest();
    EXPECT_GE(game()->mLevel, 4);
}

} // namespace
