#include "game/modes/drag/AngleManage.h"

#include "game/scenes/GameScene.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/HexagonPlayer.h"

using namespace engine;
using support::kHexagonCentre;
using support::threeLinesButTheCentre;

namespace {

/// Every line has at least two gaps but the rim's, and no two gaps touch.
HexBoard sieve() {
    HexBoard board;
    for (const Cell cell : HexBoard::allCells())
        board.set(cell, (cell.col + cell.row) % 3 == 2 ? HexBoard::kEmpty : 4);
    return board;
}

class Hexagon : public support::GameTest {
protected:
    void resume(const HexBoard& board, std::array<int, 3> tray = {1, 2, 4}, int score = 10) {
        skipTutorials();
        _angledate& record = gameData().angleData;
        record.isSave = true;
        record.board = board.values();
        record.type = tray;
        record.level = 2;
        record.score = score;
        record.target = 1500;
        play(GameMode::Hexagon);
        advance(0.2f);
    }

    [[nodiscard]] AngleManage* game() const { return manager<AngleManage>(); }
    [[nodiscard]] int blocks() const { return static_cast<int>(game()->board().filledCells().size()); }
    void put(int slot, Cell anchor) { support::dragHexagon(*this, slot, anchor); }
    void settle() {
        ASSERT_TRUE(advanceUntil(
            [this] { return game()->mTouchState == _TOUCH_STATE::Free && game()->mState == _GAME_STATE::Running; }));
    }
    void tapWhenThere(const std::string& name) {
        ASSERT_TRUE(advanceUntil([&] { return find(name) != nullptr; })) << name;
        advance(0.8f);
        tap(name);
    }
    void claimPacket(std::initializer_list<int> draws) {
        gameData().angleData.hongbaoTime = 0;
        advance(1.1f);
        tap("hongbaomenu");
        tapWhenThere("button_3");
        scriptDraws(draws);
        advance(3);
    }
};

TEST(HexBoard, ACellOnSeveralFullLinesIsClearedOnceWithItsColumn) {
    HexBoard board = threeLinesButTheCentre();
    EXPECT_EQ(HexBoard::allCells().size(), 61U);
    EXPECT_EQ(board.fullLines().lines, 0);
    board.set(kHexagonCentre, 1);
    const HexBoard::Clearing clearing = board.fullLines();
    EXPECT_EQ(clearing.lines, 3);
    ASSERT_EQ(clearing.cells.size(), 25U);
    EXPECT_EQ(clearing.cells[4], kHexagonCentre);
    EXPECT_EQ(clearing.cells[9], (Cell{0, 4}));
    EXPECT_EQ(clearing.cells.back(), (Cell{8, 8}));
}

TEST(HexBoard, PiecesFitOnlyWhollyOnFreeCells) {
    EXPECT_TRUE(HexBoard().placement(6, {0, 0}).empty());
    EXPECT_TRUE(HexBoard().placement(1, {5, 0}).empty()) << "in the grid, but not on the hexagon";
    for (int type = 1; type <= kHexPieceTypes; ++type) {
        EXPECT_TRUE(HexBoard().fitsAnywhere(type));
        EXPECT_EQ(sieve().fitsAnywhere(type), type == 1) << type;
    }
    EXPECT_FALSE(AngleManage::analyzeName("3_4"));
    EXPECT_FALSE(AngleManage::analyzeName("3_4_12"));
}

TEST_F(Hexagon, EveryOpeningHasBlocksButNoFullLineAndEveryCellIsFoundByItsMiddle) {
    skipTutorials();
    for (int layout = 0; layout < 10; ++layout) {
        gameData().angleData.isSave = false;
        scriptDraws({0, 0, layout});
        play(GameMode::Hexagon);
        EXPECT_GE(blocks(), 7);
        EXPECT_EQ(game()->board().fullLines().lines, 0);
        EXPECT_EQ(savedBlock().angleData.type, (std::array{1, 2, 4}));
    }
    for (const Cell cell : HexBoard::allCells())
        EXPECT_EQ(game()->positionTopos(game()->posToposition(cell)), cell);
}

TEST_F(Hexagon, TheTutorialTakesOnlyItsThreeDrops) {
    play(GameMode::Hexagon);
    advance(2.1f);
    put(0, {4, 5});
    put(1, {3, 0});
    advance(0.3f);
    EXPECT_EQ(game()->mScore, 0);
    for (const Cell target : {Cell{1, 0}, Cell{3, 0}, Cell{8, 4}}) {
        ASSERT_TRUE(TutorialShade::current()->isVisible());
        const Node* skip = find("skip");
        for (const Ref<Node>& child : TutorialShade::current()->children())
            EXPECT_TRUE(child.get() == skip || child->zOrder() < skip->zOrder()) << "The skip button is drawn on top";
        put(0, target);
        advance(1.2f);
    }
    EXPECT_EQ(game()->mScore, 90 + 160);
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_TRUE(savedBlock().angleData.guideDone);
    EXPECT_TRUE(savedBlock().angleData.isSave);
}

TEST_F(Hexagon, SkippingTheTutorialLeavesAnEmptyBoard) {
    play(GameMode::Hexagon);
    tapWhenThere("skip");
    EXPECT_EQ(blocks(), 0);
    EXPECT_TRUE(savedBlock().angleData.guideDone);
    EXPECT_FALSE(savedBlock().angleData.isSave);
}

TEST_F(Hexagon, ThreeLinesArePraisedAndTheGameResumesAfterThem) {
    resume(threeLinesButTheCentre());
    put(0, kHexagonCentre);
    settle();
    EXPECT_TRUE(played("video/great_Z.mp3"));
    EXPECT_EQ(game()->mScore, 10 + 10 + 250);
    EXPECT_EQ(savedBlock().angleData.giftNum, 25);
    put(0, {0, 0});
    settle();
    const HexBoard board = game()->board();
    play(GameMode::Hexagon);
    EXPECT_EQ(game()->board(), board);
    EXPECT_EQ(game()->trayPiece(0)->type(), 4);
}

TEST_F(Hexagon, ALevelUpClearsALineForNoPoints) {
    resume(threeLinesButTheCentre(), {1, 1, 1}, 1490);
    put(0, {1, 0});
    advance(0.5f);
    scriptDraws({1, 0});
    settle();
    EXPECT_EQ(blocks(), 25 - 8) << "the row through (0, 4)";
    EXPECT_EQ(savedBlock().angleData.score, 1500);
    EXPECT_EQ(savedBlock().angleData.level, 3);
    EXPECT_EQ(savedBlock().angleData.target, 2500);
}

TEST_F(Hexagon, ALossBeatsALevelUpCannotBeBoughtOffAndIsRevived) {
    resume(sieve(), {1, 2, 4}, 1490);
    gameData().diamondNum = 10;
    scriptDraws({5});
    put(0, kHexagonCentre);
    advance(0.4f);
    tap("prop1");
    EXPECT_EQ(gameData().diamondNum, 10);
    EXPECT_FALSE(savedBlock().angleData.isSave);

    const int before = blocks();
    tapWhenThere("Button_jxtg");
    settle();
    EXPECT_EQ(game()->mLevel, 2);
    EXPECT_EQ(blocks(), before - 6);
    EXPECT_NE(findPicture(hexPicture(4)), nullptr) << "the colours are back";
    EXPECT_EQ(savedBlock().angleData.type[0], 1);
    EXPECT_TRUE(savedBlock().angleData.isSave);
}

TEST_F(Hexagon, APacketOpenedDuringTheLosingMoveLeavesTheLossAsItIs) {
    resume(sieve(), {1, 2, 4});
    gameData().angleData.hongbaoTime = 0;
    advance(1.1f);
    scriptDraws({5});
    put(0, kHexagonCentre);
    tap("hongbaomenu");
    tapWhenThere("button_3");
    ASSERT_TRUE(advanceUntil([this] { return find("Button_jxtg") != nullptr; }));
    advance(6);
    EXPECT_TRUE(find("Button_jxtg")) << "the fail page stays";
    EXPECT_FALSE(find("hongbaonode"));
    EXPECT_EQ(game()->mState, _GAME_STATE::Failed) << "no rain over a lost board";
    EXPECT_FALSE(savedBlock().angleData.isSave);
}

TEST_F(Hexagon, TheLightningTestsItsPriceAgainWhenItIsAimed) {
    resume(threeLinesButTheCentre());
    gameData().diamondNum = 55;
    tap("prop2");
    tap("prop1");
    tap(game()->posToposition({0, 4}));
    EXPECT_EQ(savedBlock().diamondNum, 45);
    EXPECT_EQ(game()->mState, _GAME_STATE::Running);

    gameData().propNum[3] = 1;
    tap("prop2");
    tap(game()->posToposition({0, 4}));
    EXPECT_EQ(loopingSounds().size(), 1U);
    settle();
    EXPECT_TRUE(loopingSounds().empty());
    EXPECT_EQ(blocks(), 16);
    EXPECT_EQ(game()->mScore, 10 + 80);
    EXPECT_EQ(savedBlock().propNum[3], 0);
}

TEST_F(Hexagon, TheGiftHoldsTheTrayAndLeavesNoFlagBehindARestart) {
    for (const bool restarts : {false, true}) {
        skipTutorials();
        gameData().angleData.giftNum = gameData().angleData.giftGoal - 2;
        resume(threeLinesButTheCentre());
        put(0, kHexagonCentre);
        settle();
        put(0, {0, 0});
        ASSERT_TRUE(advanceUntil([] { return gameData().isGuiding; }));
        EXPECT_EQ(blocks(), 0);
        restarts ? GameScene::current()->restart() : tapWhenThere("Button_Lingqu");
        advance(1.1f);
        EXPECT_FALSE(gameData().isGuiding);
    }
    EXPECT_EQ(savedBlock().angleData.giftGoal, 250);
    EXPECT_THAT(savedBlock().diamondNum, ::testing::AnyOf(5, 6, 7, 8));
}

TEST_F(Hexagon, TheGiftBoxTakesThePlaceOfThePausePageAndLeadsToTheGift) {
    resume(threeLinesButTheCentre());
    pressBack();
    ASSERT_TRUE(find("pauselayer"));
    game()->prefFreeDiamond();
    EXPECT_FALSE(find("pauselayer"));
    EXPECT_EQ(game()->mState, _GAME_STATE::Running);
    scriptDraws({2});
    tap(findPicture("animation/Rank/btnlv.png"));
    EXPECT_TRUE(gameData().isGuiding);
    tapWhenThere("Button_Lingqu");
    advance(1.1f);
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_EQ(savedBlock().diamondNum, SaveBlock::kStartDiamonds + 4);
}

TEST_F(Hexagon, TheFirstPacketRainsAndLaterOnesAreDrawn) {
    resume(threeLinesButTheCentre());
    claimPacket({1, 2});
    settle();
    EXPECT_EQ(blocks(), 24 - 7);
    EXPECT_EQ(game()->mScore, 10 + 70);
    EXPECT_EQ(savedBlock().angleData.hongbaoTime, 300);
    claimPacket({8});
    claimPacket({1, 9, 2});
    advance(3);
    EXPECT_EQ(savedBlock().propNum[2], 1);
    EXPECT_TRUE(find("pricenode1")->isVisible());
    EXPECT_EQ(savedBlock().diamondNum, 3 + 8);
}

} // namespace
