/*
 * Checks the rules that read a board and choose cells or colours: the most frequent colour, the
 * area to recolour, the chain of a blast and the cell for a new prop. They are called directly on
 * small boards, with scripted draws where chance is involved.
 */
#include "game/modes/tapgroup/FillUpRules.h"

#include "tests/support/game/Boards.h"

#include <gmock/gmock.h>

using namespace fillup;
using support::groupBoard;
using testing::ElementsAre;

TEST(FillUpRules, TheLowerColourWinsATie) {
    EXPECT_EQ(mostFrequentColour(groupBoard({"44133", "52..."})), 3);
    EXPECT_EQ(mostFrequentColour(groupBoard({"55", "54"})), 5);
    EXPECT_EQ(mostFrequentColour(groupBoard({".."})), 1);
}

TEST(FillUpRules, TheRecolouredAreaMovesInwardAtAnEdge) {
    const GroupBoard board(6, 7);
    // Pairs of a centre and the expected corner. For {2, 6} the corner would be {1, 5}, but three
    // rows from there leave the 7-row board, so it moves to {1, 4}.
    const std::array<Cell, 2> lowerLeftCorners[] = {{{{0, 0}, {0, 0}}}, {{{5, 6}, {3, 4}}}, {{{2, 6}, {1, 4}}}};
    for (const auto& [centre, corner] : lowerLeftCorners) {
        const std::vector<Cell> area = areaAround(board, centre);
        ASSERT_EQ(area.size(), 9u);
        EXPECT_EQ(area.front(), corner);
        EXPECT_EQ(area.back(), (corner + Cell{2, 2}));
    }
}

TEST(FillUpRules, ABlastSetsOffThePropsInItsLines) {
    GroupBoard board(6, 7);
    for (const Cell cell : {Cell{0, 1}, Cell{4, 1}, Cell{4, 5}, Cell{2, 3}})
        board.set(cell, valueOf(Prop::Recolour));
    const Blast blast = blastFrom(board, {0, 1});
    EXPECT_THAT(blast.props, ElementsAre(Cell{0, 1}, Cell{4, 1}, Cell{4, 5}));
    // The chain covers rows 1 and 5 and columns 0 and 4: 12 + 14 cells, less the 4 crossings, is
    // 22. The prop at {2, 3} lies on none of them.
    EXPECT_EQ(blast.cleared.size(), 2u * 6 + 2 * 7 - 4);
}

TEST(FillUpRules, APropAvoidsLargeGroupsForAWhileAndOtherPropsAlways) {
    GroupBoard board = groupBoard({"11123"});
    board.set({3, 0}, valueOf(Prop::Lightning));
    int draws = 0;
    const auto columns = [&draws](std::vector<int> script) {
        draws = 0;
        // An attempt draws twice, so a script entry serves two draws, and the last entry repeats.
        return [&draws, script] { return script[std::min<std::size_t>(draws++ / 2, script.size() - 1)]; };
    };
    EXPECT_EQ(drawDropCell(board, columns({0, 3, 4})), (Cell{4, 0}));
    EXPECT_EQ(drawDropCell(board, columns({1})), (Cell{1, 0}));
    // Twenty attempts all hit the group of three, and the twentieth is accepted.
    EXPECT_EQ(draws, 2 * 20);

    for (const Cell cell : board.cells())
        board.set(cell, valueOf(Prop::Lightning));
    EXPECT_EQ(drawDropCell(board, columns({0})), std::nullopt);
}
