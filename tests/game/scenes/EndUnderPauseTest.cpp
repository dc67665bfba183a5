// A game that ends while its pause page is open, and is resumed before the screen has looked at it again, shows its
// end all the same. The screen of Three at a Time and that of Classic Well look at their game in every frame, so there
// no touch comes between the end and the look; a fill-up game cannot be paused once its time is up.

#include "game/modes/common/GroupManage.h"
#include "game/modes/falling/SceneManage.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "game/modes/tapgroup/StarRules.h"
#include "game/pages/FailPage.h"
#include "tests/support/game/Boards.h"
#include "tests/support/game/HexagonPlayer.h"
#include "tests/support/game/SquarePlayer.h"
#include "tests/support/game/Wells.h"

using namespace engine;

namespace {

class EndUnderPause;

struct Mode {
    const char* name;
    /// Opens a game and plays its last move up to a moment at which the pause page can still open.
    void (*endSlowly)(EndUnderPause&);
    /// Whether the page that follows the end is shown.
    bool (*showsEndPage)(const EndUnderPause&);
};

struct Ending {
    Mode mode;
    const char* button; ///< Of the pause page: the one that resumes, or its X.
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.mode.name << " " << ending.button;
}

class EndUnderPause : public support::GameTest, public ::testing::WithParamInterface<Ending> {
public:
    support::SquarePlayer square{*this};
};

void loseDragAndFit(EndUnderPause& test) {
    test.square.saveHopelessGame();
    test.play(GameMode::Square);
    test.advance(2);
    test.scriptDraws({kShapeSquare});
    // A frame later, the loss does not fall on a frame in which the screen looks at the game.
    test.step();
    test.square.drop(0, {0, 0});
}

void loseHexagon(EndUnderPause& test) {
    // Every line has two gaps, no two of which touch: only the single cell fits.
    HexBoard board;
    for (const Cell cell : HexBoard::allCells())
        board.set(cell, (cell.col + cell.row) % 3 == 2 ? HexBoard::kEmpty : 4);
    _angledate& record = gameData().angleData;
    record.isSave = true;
    record.level = 2;
    record.score = 10;
    record.target = 1500;
    record.board = board.values();
    record.type = {1, 2, 4};
    test.play(GameMode::Hexagon);
    test.advance(0.2f);
    test.scriptDraws({5});
    support::dragHexagon(test, 0, support::kHexagonCentre);
}

void loseStars(EndUnderPause& test) {
    _startdata& record = gameData().startData;
    record.isSave = true;
    record.level = 5;
    record.score = record.levelStartScore = 100;
    record.target = stars::targetFor(5);
    const GroupBoard board = support::groupBoard({"11234"});
    for (const Cell cell : GroupBoard().cells())
        record.board[GroupBoard().keyOf(cell)] = board.at(cell);
    auto* game = test.play<GroupManage>(GameMode::Stars);
    ASSERT_TRUE(test.advanceUntil([game] { return game->mState == _GAME_STATE::Running; }, 15));
    test.tap(game->posToposition({0, 0}));
    test.advance(1);
}

void loseFallingBlocks(EndUnderPause& test) {
    // The square has one place to go, and after it the next one has none.
    std::vector<std::string> rows(12, "#.#########");
    rows.insert(rows.begin(), "####...####");
    support::saveWell(gameData().tetrisData, rows, kShapeSquare);
    auto* game = test.play<SceneManage>(GameMode::Falling);
    ASSERT_TRUE(test.advanceUntil([game] { return game->hasPiece(); }));
    const LandingTips& tips = game->tips();
    test.tap(game->chessPos(tips[tips.sorted().front()].origin()));
    ASSERT_TRUE(test.advanceUntil([game] { return !game->hasPiece(); }));
}

/// Plays the first group that it finds until the move after which no group is left.
void finishALevel(EndUnderPause& test) {
    tgLevelManager::getInstance()->level = 1;
    auto* game = test.play<GroupManage>(GameMode::Levels);
    for (bool isLast = false; !isLast;) {
        ASSERT_TRUE(test.advanceUntil([game] { return game->mState == _GAME_STATE::Running; }, 15));
        GroupBoard board = game->board();
        const std::vector<Cell> cells = board.filledCells();
        const Cell cell = *std::ranges::find_if(cells, [&board](Cell at) { return board.hasPartner(at); });
        for (const Cell member : board.groupAt(cell))
            board.set(member, GroupBoard::kEmpty);
        board.fall();
        board.closeColumns();
        isLast = !board.hasPair();
        test.tap(game->posToposition(cell));
    }
}

bool showsFailPage(const EndUnderPause& test) {
    return test.find(FailPage::kName) != nullptr;
}

bool showsLevelsEnd(const EndUnderPause& test) {
    const bool isWon = test.manager()->mState == _GAME_STATE::Won;
    return isWon ? test.find("Button_zlyc") != nullptr : test.findPicture("animation/Fail/ggsb.png") != nullptr;
}

constexpr Mode kModes[] = {
    {"DragAndFit", loseDragAndFit, showsFailPage}, {"Hexagon", loseHexagon, showsFailPage},
    {"Stars", loseStars, showsFailPage},           {"FallingBlocks", loseFallingBlocks, showsFailPage},
    {"Levels", finishALevel, showsLevelsEnd},
};

std::vector<Ending> allEndings() {
    std::vector<Ending> endings;
    for (const Mode& mode : kModes) {
        for (const char* button : {"Button_jx", "cha"})
            endings.push_back({mode, button});
    }
    return endings;
}

INSTANTIATE_TEST_SUITE_P(, EndUnderPause, ::testing::ValuesIn(allEndings()), [](const auto& ending) {
    return std::string(ending.param.mode.name) + (ending.param.button == std::string_view("cha") ? "X" : "Resume");
});

TEST_P(EndUnderPause, ShowsTheEndPageAfterAResume) {
    skipTutorials();
    ASSERT_NO_FATAL_FAILURE(GetParam().mode.endSlowly(*this));
    BaseManage* game = manager();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->hasEnded()) << "the move is still being played out";
    pressBack();
    ASSERT_NE(find("pauselayer"), nullptr);

    ASSERT_TRUE(advanceUntil([game] { return game->hasEnded(); }, 5));
    ASSERT_NE(find("pauselayer"), nullptr) << "the screen has not yet seen the end";
    const _GAME_STATE end = game->mState;
    tap(GetParam().button);
    EXPECT_EQ(find("pauselayer"), nullptr);
    EXPECT_EQ(game->mState, end);
    advance(1);
    EXPECT_TRUE(GetParam().mode.showsEndPage(*this));
}

} // namespace
