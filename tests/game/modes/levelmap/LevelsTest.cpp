/*
 * Plays the level mode from its maps and a file of solutions that holds one line of taps per
 * level. One test replays the solutions on bare boards, while the others drive the scene through
 * taps, simulated time and stored progress. There the path is openList or startLevel, then solve
 * or playMove, then checks on the scene, the progress or the text shown. The level number and the
 * progress live outside the scene, so the tests set them before a level is opened.
 */
#include "engine/platform/UserDefaults.h"
#include "game/modes/levelmap/LevelMaps.h"
#include "game/modes/levelmap/TgLevelScene.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "sdk/core/Files.h"
#include "sdk/core/Text.h"
#include "tests/support/Folders.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

// Levels count from 1, so level 3 reads the third line, and a missing line makes lines.at throw. A
// tap is one digit, one separator and one digit: "4,7" becomes Cell{4, 7}.
std::vector<Cell> solutionOf(int level) {
    const auto lines = zuviru::splitString(zuviru::readFile(SOLUTIONS_FILE).value_or(""), "\n");
    std::vector<Cell> taps;
    for (const std::string& tap : zuviru::splitString(lines.at(level - 1), " "))
        taps.push_back({tap[0] - '0', tap[2] - '0'});
    return taps;
}

// Makes a move without the scene. The order matters, because the next tap of a solution names a
// cell on the board after the blocks have fallen and the empty columns have closed.
void pop(GroupBoard& board, Cell cell) {
    for (const Cell member : board.groupAt(cell))
        board.set(member, GroupBoard::kEmpty);
    board.fall();
    board.closeColumns();
}

class Levels : public support::GameTest {
protected:
    void openList() {
        skipTutorials();
        openMenu();
        advance(1);
        tap("Button_wmxc");
    }
    void startLevel(int level) {
        tgLevelManager::getInstance()->level = level;
        play(GameMode::Levels);
    }

    [[nodiscard]] TgLevelScene* game() const { return manager<TgLevelScene>(); }
    void playMove(Cell cell) {
        ASSERT_TRUE(advanceUntil([this] { return game()->mState == _GAME_STATE::Running; }));
        tap(game()->posToposition(cell));
        // Leaving Running is the proof that the tap was accepted, so a tap without effect fails
        // here.
        ASSERT_TRUE(advanceUntil([this] { return game()->mState != _GAME_STATE::Running; }));
    }
    void solve() {
        for (const Cell cell : solutionOf(game()->mLevel))
            playMove(cell);
        advance(2);
    }
};

TEST_F(Levels, AllHundredDifferAndTheirSolutionsClearThem) {
    boot();
    std::vector<GroupBoard> seen;
    for (int level = 1; level <= tgLevelManager::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        GroupBoard board = loadLevelBoard(level).value();
        EXPECT_THAT(seen, ::testing::Not(::testing::Contains(board)));
        seen.push_back(board);
        for (const Cell cell : solutionOf(level)) {
            ASSERT_TRUE(board.hasPartner(cell));
            pop(board, cell);
        }
        EXPECT_TRUE(board.filledCells().empty());
    }
    // The list holds copies taken before the popping, so the last level still has its 100 blocks
    // here.
    EXPECT_EQ(seen.back().filledCells().size(), 100U);
}

TEST_F(Levels, WinningUnlocksTheNextLevelOnDiskAndALockedOneDoesNotStart) {
    openList();
    tap("level2");
    // Neither the tap on the locked level nor a drag that begins on level 1 may open a level.
    drag(middleOf(find("level1")), middleOf(find("level1")) - Vec2(0, 30));
    EXPECT_TRUE(isOnMenu());
    tap("level1");
    solve();
    // A new UserDefaults reads the file itself, so a value that was changed in memory alone would
    // not pass.
    EXPECT_EQ(UserDefaults(support::dataFolder().append(UserDefaults::kFileName)).integer("TgLevel_post"), 1);
    tap("Button_zlyc");
    EXPECT_TRUE(showsText("Level 2"));
}

TEST_F(Levels, StoredProgressOutOfRangeIsBroughtBackSoThatAWinCounts) {
    boot();
    gameData().setTgLevelPost(-5);
    openList();
    EXPECT_EQ(textOf("progress"), "0 of 100 cleared");
    tap("level1");
    solve();
    // From the stored -5 a plain increment would give -4.
    EXPECT_EQ(gameData().getTgLevelPost(), 1);
}

TEST_F(Levels, ALostLevelIsTriedAgainFromItsStart) {
    startLevel(90);
    const GroupBoard first = game()->board();
    while (game()->chessCanEliminate()) {
        // Taking the first group without a plan has to end in a dead position on this level.
        playMove(game()->board().firstGroup().front());
        advance(0.6f);
    }
    advance(2);
    ASSERT_EQ(game()->mState, _GAME_STATE::Failed);
    game()->Resurrection();
    EXPECT_EQ(game()->board(), first);
    tap("Button_zlyc");
    EXPECT_EQ(game()->board(), first);
    EXPECT_EQ(gameData().getTgLevelPost(), 0);
}

TEST_F(Levels, TheLastLevelWaitsForItsGiftAndEndsWithAToast) {
    boot();
    gameData().setTgLevelPost(12345);
    openList();
    EXPECT_TRUE(showsText("100 of 100"));
    tap("level100");
    solve();
    EXPECT_EQ(game()->mState, _GAME_STATE::Busy);
    tap("Button_gb");
    advance(2);
    tap("Button_zlyc");
    EXPECT_TRUE(showsKey("tglevelover"));
}

TEST_F(Levels, AMapThatCannotBePlayedIsNamedAndLeadsBackToTheMenu) {
    skipTutorials();
    support::writeDataFile("tgmap/1010102.tmx",
                           R"(<map width="2" height="1"><layer><data encoding="csv">6,6</data></layer></map>)");
    // Level 101 has no map written for it and 102 has the one above; both must be reported by
    // name.
    for (const int level : {101, 102}) {
        const auto reports = collectBadResources([&] { startLevel(level); });
        EXPECT_THAT(reports, ::testing::ElementsAre(::testing::HasSubstr("1010" + std::to_string(level))));
        advance(0.1f);
        EXPECT_TRUE(isOnMenu());
    }
}

} // namespace
