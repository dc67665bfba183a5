#include "game/modes/common/GroupBoard.h"

#include "tests/support/game/Boards.h"

#include <gmock/gmock.h>

namespace {

using support::groupBoard;
using testing::ElementsAre;

TEST(GroupBoard, FindsAGroupDepthFirstAndNeverAcrossAnEdgeOrACorner) {
    const GroupBoard board = groupBoard({"132", //
                                         "211", //
                                         "112"});
    EXPECT_THAT(board.groupAt({1, 1}), ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{1, 0}, Cell{0, 0}));
    EXPECT_THAT(board.groupAt({0, 2}), ElementsAre(Cell{0, 2})) << "its key is next to that of (1, 0)";
    EXPECT_EQ(board.firstGroup().front(), (Cell{0, 0}));
}

TEST(GroupBoard, TellsPairsFromNeighboursAndGaps) {
    EXPECT_TRUE(groupBoard({".1", "21"}).hasPair());
    EXPECT_FALSE(groupBoard({"..", "21"}).hasPair());
    EXPECT_TRUE(groupBoard({"..", "21"}).hasNeighbours());
    EXPECT_FALSE(groupBoard({"...", "1.1"}).hasNeighbours());
}

TEST(GroupBoard, BlocksFallAndColumnsCloseToTheLeft) {
    GroupBoard board = groupBoard({"1..3.", //
                                   "...4.", //
                                   "2...5"});
    EXPECT_EQ(board.fall().size(), 3U);
    EXPECT_EQ(board.closeColumns().back(), (GroupBoard::Move{{4, 0}, {2, 0}}));
    EXPECT_EQ(board, groupBoard({".....", //
                                 "13...", //
                                 "245.."}));
}

} // namespace
