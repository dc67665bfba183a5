/*
 * Checks the rules behind both wells without a scene: turning, clearing, rising rows, level
 * targets, the search for a path and the landing tips. Wells are drawn as strings with the top row
 * first, while cells count rows from 0 at the bottom. Paths run backwards, from the landing pose
 * to a pose that the piece can reach from straight above. Random rules take their draws as a
 * function, so a test can script them.
 */
#include "game/modes/falling/LandingTips.h"
#include "game/modes/falling/PointManage.h"
#include "game/modes/falling/WellLevels.h"
#include "tests/support/game/Wells.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using support::drawingOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Well tapWell(const std::vector<std::string>& drawing) {
    return support::wellOf(11, 14, drawing);
}

_POINT_TIP atTop(_SHAPE_INDEX shape) {
    return {shape, kAngle0, 5, 13};
}

// The returned function owns its list and its position in it. Once the list is used up it gives 0,
// so an empty list stands for draws that are all zero.
Draw drawsOf(std::vector<int> draws) {
    return [draws, next = std::size_t{0}]() mutable { return next < draws.size() ? draws[next++] : 0; };
}

TEST(WellRules, RowsSinkByTheClearedRowsBeneathThem) {
    Well well = support::wellOf(3, 6, {"#..", "###", ".#.", "###"});
    const std::vector<int> rows = well.fullRows();
    EXPECT_THAT(rows, ElementsAre(0, 2));
    for (int col = 0; col < 3; ++col) {
        for (const int row : rows)
            well.set({col, row}, 0);
    }
    // The full rows are found before their cells are emptied, because collapse() needs their
    // numbers. The block in row 1 has one cleared row beneath it and sinks to 0; the block in row
    // 3 has two and sinks to 1.
    EXPECT_EQ(well.collapse(rows).size(), 2U);
    EXPECT_THAT(drawingOf(well), ElementsAre("#..", ".#."));
}

TEST(WellRules, ATurnIsPushedOffWallsEvenAboveTheWell) {
    const Well empty(10, 20);
    // The turned T needs a cell on both sides, so at the right wall it moves from column 9 to 8.
    // Row 22 lies above the twenty rows, and the walls must hold there too.
    for (const int row : {5, 22})
        EXPECT_EQ(empty.afterTurn({kShapeT, kAngle270, 9, row}, 1, Well::Kick::Down),
                  (_POINT_TIP{kShapeT, kAngle0, 8, row}));

    const Well roofed = support::wellOf(5, 8, {"#####", ".....", ".....", "....."});
    // Upright at row 2 the line would reach into the roof in row 3, so it is pushed down to row 1
    // and fills rows 0 to 2.
    EXPECT_EQ(roofed.afterTurn({kShapeLine3, kAngle0, 2, 2}, 1, Well::Kick::Down),
              (_POINT_TIP{kShapeLine3, kAngle90, 2, 1}));
    EXPECT_EQ(roofed.afterTurn({kShapeS, kAngle180, 2, 2}, 1, Well::Kick::Down),
              (_POINT_TIP{kShapeS, kAngle270, 1, 1}));
    // When no push makes the turned piece fit, there is no result at all, and the caller has to
    // keep the old pose.
    EXPECT_EQ(roofed.afterTurn({kShapeL, kAngle180, 2, 2}, 1, Well::Kick::Down), std::nullopt);
}

TEST(WellRules, ARisingRowHasTheDrawnHolesAndNeedsRoom) {
    Well well = support::wellOf(4, 2, {"#..."});
    ASSERT_TRUE(well.raise(drawsOf({2, 1, 3, 1})));
    EXPECT_THAT(drawingOf(well), ElementsAre("#...", "#.#."));
    // The well has two rows and the upper one now holds a block, which another rise would push
    // out. The rise is refused and must leave the well untouched.
    EXPECT_FALSE(well.raise(drawsOf({})));
    EXPECT_THAT(drawingOf(well), ElementsAre("#...", "#.#."));
}

TEST(WellRules, GapsCloseFromBelowAndNothingAboveThemMoves) {
    Well well = support::wellOf(2, 6, {"#.", "..", "#."});
    const std::vector<BlockMove> moves = well.completeRows(2, drawsOf({}));
    EXPECT_THAT(drawingOf(well), ElementsAre("#.", "##", "##"));
    std::vector<std::pair<int, int>> rows;
    for (const auto [from, to] : moves)
        rows.emplace_back(from.row, to.row);
    // Rows below 0 belong to new blocks that enter from under the floor. In column 0 the block in
    // row 0 moves up to 1 and a new one takes its place. Column 1 receives two new blocks, from -1
    // to 1 and from -2 to 0, so they keep their order. The block in row 2 has no move.
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{0, 1}, {-1, 0}, {-1, 1}, {-2, 0}}));
    EXPECT_THAT(Well(2, 6).completeRows(4, drawsOf({})), IsEmpty());
}

TEST(WellRules, OnlyAShutHollowIsEnclosed) {
    const Well well = support::wellOf(5, 4, {"####.", "..#.."});
    // Columns 0 and 1 are shut in by the wall, the roof and the block in column 2, so they count.
    // Column 3 is roofed as well, but opens to column 4, which is free above. The filled cell in
    // the list does not count.
    EXPECT_EQ(well.getBlankOfUnFill({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), 2);
}

TEST(WellRules, TargetsGrowByLevel) {
    // The leading 0 makes the index equal to the level and serves as the target before level 1.
    // tapTarget() works out a whole target from the one before, while classicLevelPoints() gives
    // only the amount to add.
    std::vector<int> tap = {0}, classic = {0};
    for (int level = 1; level <= 15; ++level) {
        tap.push_back(falling::tapTarget(level, tap.back()));
        classic.push_back(classic.back() + falling::classicLevelPoints(level));
    }
    EXPECT_THAT(std::vector(tap.begin() + 1, tap.begin() + 13),
                ElementsAre(300, 900, 1600, 2400, 3400, 4500, 5800, 7400, 9300, 11500, 13830, 16280));
    EXPECT_THAT((std::array{classic[1], classic[8], classic[9], classic[15]}), ElementsAre(1200, 15200, 19100, 48800));
}

TEST(PathSearch, LeavesAPocketToTheLeftAndAShaftAtItsTop) {
    PointManage& search = *PointManage::getInstance();
    const _POINT_TIP pocket{kShapeSingle, kAngle0, 5, 0};
    // Both sides lead out from under the block, but the step to the left is the one taken, and the
    // path ends as soon as the way up is free.
    EXPECT_THAT(search.pathAToB(pocket, pocket, tapWell({".....#.....", "..........."})).path,
                ElementsAre(pocket, pocket.moved(kStepLeft)));

    const Well shaft = tapWell(std::vector<std::string>(14, "....#.#...."));
    // The walls fill all fourteen rows, so the first possible step sideways is in row 14, just
    // above the well.
    EXPECT_EQ(search.pathAToB(pocket, pocket, shaft).path.back(), (_POINT_TIP{kShapeSingle, kAngle0, 4, 14}));
}

TEST(PathSearch, GivesUpOnALongDetour) {
    const std::vector<std::string> maze{".##########", "...........", "##########.", "...........",
                                        ".##########", "...........", "##########.", "..........."};
    const _POINT_TIP near{kShapeSingle, kAngle0, 10, 4}, far{kShapeSingle, kAngle0, 0, 0};
    // From the near cell the way out crosses the well once, along row 6. From the far cell it
    // winds through all four open rows; that way exists, but it is too long for the search.
    EXPECT_TRUE(PointManage::getInstance()->pathAToB(near, near, tapWell(maze)).found);
    EXPECT_FALSE(PointManage::getInstance()->pathAToB(far, far, tapWell(maze)).found);
}

TEST(Tips, TheBestCompletesRowsAndShutHollowsGetNone) {
    EXPECT_EQ(LandingTips(tapWell({}), atTop(kShapeSquare)).sorted().size(), 10U);
    // A line of four lies flat in 11 - 3 = 8 places and stands upright in 11.
    EXPECT_EQ(LandingTips(tapWell({}), atTop(kShapeLine4)).sorted().size(), 8U + 11U);

    const LandingTips tips(tapWell({"#######..##", "#######..##", "#..########", "#..########"}), atTop(kShapeSquare));
    // The square in columns 7 and 8 completes rows 2 and 3, so it leads the first group. The
    // equally wide hollow in rows 0 and 1 is covered by row 2 and gets no tip.
    EXPECT_EQ(tips[tips.group(1).front()], (_POINT_TIP{kShapeSquare, kAngle0, 7, 2}));
    EXPECT_FALSE(tips.tipAt(tips.sorted(), {1, 0}));
}

TEST(Tips, ThoseBehindAWallAreWithdrawnAsThePieceSinks) {
    LandingTips tips(tapWell(std::vector<std::string>(6, "..#........")), atTop(kShapeSingle));
    // The wall in column 2 is six rows high. At row 6 the piece still passes over it; at row 5 it
    // is cut off from columns 0 and 1 and from the top of the wall, which leaves 11 - 3 = 8 tips.
    EXPECT_FALSE(tips.withdrawOutOfReach({kShapeSingle, kAngle0, 5, 6}));
    EXPECT_TRUE(tips.withdrawOutOfReach({kShapeSingle, kAngle0, 5, 5}));
    EXPECT_EQ(tips.sorted().size(), 8U);
    for (int group = 1; group <= tips.groupCount(); ++group)
        EXPECT_FALSE(tips.tipAt(tips.group(group), {0, 0}));
}

TEST(Tips, AKnownPathIsExtendedAlongALine) {
    const LandingTips tips(tapWell({"###........", "...........", "..........."}), atTop(kShapeSingle));
    // This pose hangs above the floor and is not a tip itself. Its way has to start at the pose
    // and lead out from under the roof, which ends at column 2.
    const _POINT_TIP hanging{kShapeSingle, kAngle0, 0, 1};
    const LandingTips::Path way = tips.getVecFromPutIn(hanging);
    ASSERT_THAT(way, testing::Not(IsEmpty()));
    EXPECT_EQ(way.front(), hanging);
    EXPECT_GE(way.back().col, 3);
}

void expectSoundGroups(const LandingTips& tips) {
    std::set<int> dealt;
    for (int group = 1; group <= tips.groupCount(); ++group) {
        EXPECT_LE(tips.group(group).size(), 4U);
        std::map<int, int> owners;
        for (const int id : tips.group(group)) {
            dealt.insert(id);
            // The first tip to use a column becomes its owner, and try_emplace keeps that entry. A
            // different number found later means that two tips of one group overlap in a column,
            // where a tap could not tell them apart.
            for (const Cell cell : tips[id].cells())
                EXPECT_EQ(owners.try_emplace(cell.col, id).first->second, id);
        }
    }
    // The set holds each number once, so equal sizes mean that no tip was left out of the groups.
    EXPECT_EQ(dealt.size(), tips.sorted().size());
}

TEST(Tips, OnRaggedWellsEveryTipRestsIsDealtAndCanBeReached) {
    // The fixed seed and the plain remainder, in place of a library distribution, give the same
    // hundred wells on every run.
    std::minstd_rand random(3);
    int overhung = 0;
    for (int round = 0; round < 100; ++round) {
        Well well(11, 14);
        for (int block = 0; block < 25; ++block)
            well.set({static_cast<int>(random() % 11), static_cast<int>(random() % 7)}, 1);
        const LandingTips tips(well, atTop(_SHAPE_INDEX{round % 10}));
        expectSoundGroups(tips);
        for (const int id : tips.sorted()) {
            EXPECT_EQ(well.landing(tips[id]), tips[id]);
            LandingTips::Path path = tips.path(id);
            overhung += path.empty() ? 0 : 1;
            // An empty path means that the piece needs no detour. The tip then stands in for the
            // whole path and must itself be open from above.
            if (path.empty())
                path = {tips[id]};
            EXPECT_EQ(path.front(), tips[id]);
            EXPECT_TRUE(well.isTheTop(path.back()));
            EXPECT_TRUE(std::ranges::all_of(path, [&](const _POINT_TIP& pose) { return well.fits(pose); }));
        }
    }
    // Guards the test itself: with too few tips under overhangs, the path checks above would
    // hardly be put to use.
    EXPECT_GT(overhung, 100);
}

} // namespace
