// The busiest moments of Tap & Pop, Fill Up and Hexagon, the level map, and a long leaderboard.

#include "bench/Figures.h"
#include "bench/Frames.h"
#include "bench/Painting.h"
#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "game/modes/levelmap/TgLevel.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "game/modes/tapgroup/StartManage.h"
#include "tests/support/game/FillUpPlayer.h"
#include "tests/support/game/HexagonPlayer.h"

using namespace engine;
using namespace std::chrono_literals;
using support::HeadlessGame;

namespace {

// Games for Tap & Pop and Hexagon, flings for the leaderboard.
constexpr int kRounds = 8;
/// So that no gift holds the game up.
constexpr int kDistantGoal = 100000;

void rainAndPop(HeadlessGame& game) {
    game.tap("hongbaomenu");
    game.advance(1);
    game.tap("button_3");
    game.advance(9);
    const auto* stars = game.manager<StartManage>();
    // The cells are listed once, before the first tap. An earlier tap may have taken a cell along
    // with its group, so each one is asked again before it is tapped.
    for (const Cell cell : stars->board().filledCells()) {
        if (stars->singelCanEliminate(cell))
            game.tap(stars->posToposition(cell));
    }
    game.advance(2);
}

void slowFrameOfStars(benchmark::State& state) {
    HeadlessGame game;
    game.skipTutorials();
    GameData& data = gameData();
    data.starGiftGoal = kDistantGoal;
    for ([[maybe_unused]] auto run : state) {
        // Started before the games are opened, so the frames that change the scene count too.
        bench::FrameClock clock;
        for (int round = 0; round < kRounds; ++round) {
            // Each round starts without a saved game and with both counters at zero, so the rounds
            // do not build on each other.
            data.startData.isSave = false;
            data.startData.hongbaoTime = data.starHongbaoNum = 0;
            game.play(GameMode::Stars);
            game.advance(3.1f);
            rainAndPop(game);
        }
        state.SetIterationTime(clock.percentile());
    }
}

/// A whole game at four taps a second, with its props and its save every second.
void slowFrameOfFillUp(benchmark::State& state) {
    HeadlessGame game;
    game.skipTutorials();
    for ([[maybe_unused]] auto run : state) {
        const auto* fillUp = game.play<FillUpManage>(GameMode::FillUp);
        // Started once the game is open, so opening it is left out here, unlike in the Tap & Pop
        // and Hexagon runs.
        bench::FrameClock clock;
        // The game lasts until it is lost, so the number of frames depends on how well the taps
        // do.
        while (fillUp->mState != _GAME_STATE::Failed) {
            const Cell cell = support::bestFillUpTap(*fillUp);
            // Choosing the tap is the player's work; without this its time would be added to the
            // next frame.
            clock.skipThinking();
            game.tap(fillUp->posToposition(cell));
            game.advance(0.22f);
        }
        state.SetIterationTime(clock.percentile());
    }
}

void slowFrameOfHexagon(benchmark::State& state) {
    HeadlessGame game;
    game.skipTutorials();
    for ([[maybe_unused]] auto run : state) {
        bench::FrameClock clock;
        for (int round = 0; round < kRounds; ++round) {
            // Written anew for each round, because the drag below changes the board. The saved
            // game lacks the centre cell, which the piece from slot 0 then fills.
            gameData().angleData = {.isSave = true,
                                    .board = support::threeLinesButTheCentre().values(),
                                    .level = 2,
                                    .target = 1500,
                                    .type = {1, 1, 1},
                                    .guideDone = true,
                                    .giftGoal = kDistantGoal};
            game.play(GameMode::Hexagon);
            game.advance(2);
            support::dragHexagon(game, 0, support::kHexagonCentre);
            game.advance(4);
        }
        state.SetIterationTime(clock.percentile());
    }
}

void openLevelList(benchmark::State& state) {
    HeadlessGame game;
    game.boot();
    for ([[maybe_unused]] auto opening : state) {
        // A new scene for each opening keeps the lists from piling up on one another; its cost is
        // part of the time.
        game.openScene();
        TgLevel::open();
        bench::paintPictures();
    }
}

void loadLevel(benchmark::State& state) {
    HeadlessGame game;
    game.boot();
    // Set once, so each iteration loads the same level.
    tgLevelManager::getInstance()->level = tgLevelManager::kLevelCount;
    for ([[maybe_unused]] auto load : state) {
        game.play(GameMode::Levels);
        bench::paintPictures();
    }
}

/// In the server's order, best first, which is the sort's worst case.
std::string longReply() {
    std::string rows;
    for (int score = 1000; score > 0; --score)
        rows += R"({"nickname":"player","score":")" + std::to_string(score) + R"("},)";
    // Each row ends in a comma, so an empty object closes the array and keeps the JSON valid. That
    // makes 1,001 entries for 1,000 scores.
    return R"({"list":[)" + rows + "{}]}";
}

void slowestFrameOfLeaderboard(benchmark::State& state) {
    HeadlessGame game;
    game.boot();
    for ([[maybe_unused]] auto run : state) {
        rankScene().rankMainPage(kStarList);
        NetWork::parseRankData(longReply(), kStarList);
        // Started after the reply has been parsed, so the parsing is left out, but the first frame
        // that shows the rows is in.
        bench::FrameClock clock;
        game.advance(0.5f);
        for (int fling = 0; fling < kRounds; ++fling) {
            // With y pointing up, the finger moves 280 units upwards, which brings later rows into
            // view.
            game.drag({320, 500}, {320, 780});
            game.advance(0.5f);
        }
        // At 100 percent the index is that of the last sorted frame, the slowest one.
        state.SetIterationTime(clock.percentile(100));
    }
    // The rows belong to the shared rank scene and outlive this function, so they are cleared for
    // the benchmarks that follow in the same process.
    rankScene().cleanInfoData(kStarList);
}

// With manual time the result is the percentile that the body hands over, not how long the body
// took. A single iteration is enough, as it holds many frames itself.
BENCHMARK(slowFrameOfStars)->UseManualTime()->Iterations(1);
BENCHMARK(slowFrameOfFillUp)->UseManualTime()->Iterations(1);
BENCHMARK(slowFrameOfHexagon)->UseManualTime()->Iterations(1);
BENCHMARK(openLevelList);
BENCHMARK(loadLevel);
BENCHMARK(slowestFrameOfLeaderboard)->UseManualTime()->Iterations(1);

// At 60 frames a second a frame has 1000 / 60 = 16.7 ms, so a limit of 16 ms keeps the work within
// one frame.
const bench::Figure kFigures[] = {
    {"A frame of Tap & Pop, 99th percentile", "slowFrameOfStars", bench::atMost(1ms)},
    {"A frame of Fill Up, 99th percentile", "slowFrameOfFillUp", bench::atMost(1ms)},
    {"A frame of Hexagon, 99th percentile", "slowFrameOfHexagon", bench::atMost(1ms)},
    {"Opening the list of levels", "openLevelList", bench::atMost(16ms)},
    {"Loading a level", "loadLevel", bench::atMost(16ms)},
    {"Slowest frame over 1,000 leaderboard rows", "slowestFrameOfLeaderboard", bench::atMost(16ms)},
};

} // namespace
