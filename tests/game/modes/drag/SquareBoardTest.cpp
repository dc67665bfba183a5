/*
 * Checks the 8 by 8 board and the weighted choice of piece types on plain values, with no scene
 * open. Random draws are scripted in two ways: drawQueuePiece takes its source as an argument,
 * while OneZeroConfig reads the one that typeDrawn installs through kz::setRandomSource.
 */
#include "game/modes/drag/SquareBoard.h"
#include "game/data/Random.h"
#include "game/modes/drag/OneZeroConfig.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SquareRules, APieceFitsOnlyOnFreeCellsOfTheBoard) {
    SquareBoard board;
    board.fill({{3, 0}}, kShapeW);
    EXPECT_EQ(board.at({3, 0}), 7);
    EXPECT_THAT(board.placement({kShapeLine3}, {1, 0}), ElementsAre(Cell{1, 0}, Cell{0, 0}, Cell{2, 0}));
    // The line covers its origin and one cell on either side. So {0, 0} and {7, 7} stick out, {2,
    // 0} hits the block at {3, 0}, and the last two lie in rows 8 and -1.
    for (const Cell origin : {Cell{0, 0}, {2, 0}, {7, 7}, {4, 8}, {4, -1}})
        EXPECT_THAT(board.placement({kShapeLine3}, origin), IsEmpty());
    EXPECT_THAT(board.freeCellsUnder({kShapeLine3}, {2, 0}), ElementsAre(Cell{2, 0}, Cell{1, 0}));
}

TEST(SquareRules, ACrossingIsClearedOnceAndWithItsColumn) {
    SquareBoard board;
    for (int along = 0; along < SquareBoard::kSide; ++along)
        board.fill({{1, along}, {along, 5}}, kShapeL);
    // Column 1 and row 5 share {1, 5}, which leaves 8 + 8 - 1 = 15 cells. The column's eight come
    // first, then the row goes from {0, 5} straight to {2, 5}.
    const std::vector<Cell> cells = board.fullLines().cellsInClearingOrder();
    ASSERT_EQ(cells.size(), 15);
    EXPECT_THAT(std::vector(cells.begin() + 7, cells.begin() + 10), ElementsAre(Cell{1, 7}, Cell{0, 5}, Cell{2, 5}));
}

TEST(SquareRules, TheQueueDrawsAnAngleOnlyForShapesThatTurn) {
    struct Case {
        std::vector<int> draws;
        Piece piece;
        std::optional<_SHAPE_INDEX> forced;
    };
    const Case cases[] = {{{12}, {kShapeSquare}},
                          {{8}, {kShapeSingle}},
                          {{5, 3}, {kShapeLine4, kAngle90}},
                          {{19, 2}, {kShapeLine3, kAngle0}},
                          {{4, 7}, {kShapeT, kAngle270}},
                          {{4}, {kShapeSingle}, kShapeSingle}};
    for (const Case& test : cases) {
        std::size_t used = 0;
        // at() throws on a draw too many, and the count below catches one too few. A forced shape
        // still uses up its draw.
        EXPECT_EQ(drawQueuePiece([&] { return test.draws.at(used++); }, test.forced), test.piece);
        EXPECT_EQ(used, test.draws.size());
    }
}

TEST(SquareRules, HigherLevelsRemoveMoreBlocks) {
    for (const auto& [level, blocks] : {std::pair{2, 4}, {3, 5}, {5, 5}, {6, 6}, {40, 6}})
        EXPECT_EQ(bonusBlocksFor(level), blocks) << level;
}

TEST(SquareRules, AListOfAnyLengthMakesABoard) {
    EXPECT_THAT(SquareBoard::fromList({0, 9}).filledCells(), ElementsAre(Cell{0, 1}));
    EXPECT_EQ(SquareBoard::fromList(std::vector(100, 1)).filledCells().size(), 64);
}

int typeDrawn(const std::vector<std::string>& table, int score, int draw) {
    OneZeroConfig config;
    config.initData(table);
    kz::setRandomSource([draw] { return draw; });
    return config.getIndexByScore(score);
}

TEST(PieceWeights, ADrawOfZeroIsAlwaysTheSingleSquare) {
    // The running sums of the weights are 0, 5 and 10, and the first one not below the draw wins:
    // 5 gives type 1, 6 gives type 2. A draw of 10 wraps at the total to 0, which type 0 meets in
    // spite of its zero weight.
    for (const auto& [draw, type] : {std::pair{0, 0}, {1, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 0}})
        EXPECT_EQ(typeDrawn({"0,100", "0,5,5"}, 0, draw), type) << draw;
}

TEST(PieceWeights, AnyTableGivesAKnownType) {
    // Entries pair a score range with its weights. Score 101 passes over "150", which has no upper
    // end, and "101,200", whose weights are blank, to reach "101,300". 99999 lies past every range
    // and takes the last one.
    const std::vector<std::string> table = {"0,100", "0,9", "150", "0,0,9", "101,200", "", "101,300", "0,0,0,9"};
    for (const auto& [score, type] : {std::pair{100, 1}, {101, 3}, {99999, 3}})
        EXPECT_EQ(typeDrawn(table, score, 4), type) << score;

    std::string onlyBeyondTheTypes;
    for (int type = 0; type < OneZeroConfig::kTypeCount; ++type)
        onlyBeyondTheTypes += "0,";
    EXPECT_EQ(typeDrawn({"0,100", onlyBeyondTheTypes + "9"}, 0, 4), 0);
    EXPECT_EQ(typeDrawn({"0,100", "0,0"}, 0, 4), 0);
    EXPECT_EQ(typeDrawn({}, 0, 4), 0);
}

} // namespace
