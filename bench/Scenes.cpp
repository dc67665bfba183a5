// Saving, a played game of Drag & Fit, and the scenes and pages around it.

#include "bench/Figures.h"
#include "bench/Frames.h"
#include "bench/Painting.h"
#include "game/scenes/GameScene.h"
#include "sdk/core/OpenFile.h"
#include "tests/support/game/SquarePlayer.h"

#include <cstdio>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// After a move only the save file changes.
void saveProgress(benchmark::State& state) {
    support::HeadlessGame game;
    game.boot();
    for ([[maybe_unused]] auto save : state) {
        // A new score each time, so that no two saves in a row hold the same progress.
        ++gameData().oneZeroData.score;
        gameData().dataSave();
    }
}

// The floor for saveProgress: as many bytes as a save file has, written and flushed under a
// temporary name, then renamed over the last result.
void bareSave(benchmark::State& state) {
    const std::string bytes(SaveBlock::kFileSize, 's');
    for ([[maybe_unused]] auto save : state) {
        benchmark::DoNotOptimize(zuviru::OpenFile::forWriting("bare-save.tmp").writeAndFlush(bytes));
        std::rename("bare-save.tmp", "bare-save.dat");
    }
}

void slowFrameOfPlay(benchmark::State& state) {
    constexpr int kMoves = 200;
    support::HeadlessGame game;
    support::SquarePlayer player(game);
    game.skipTutorials();
    game.play(GameMode::Square);
    for ([[maybe_unused]] auto round : state) {
        // Started after the first game is open, so opening it is left out.
        bench::FrameClock frames;
        for (int move = 0; move < kMoves; ++move) {
            const auto [slot, origin] = player.findAGoodMove();
            const int scoreBefore = player.manager().mScore;
            // Leaves out the search for the move, which is the player's work and not the game's.
            frames.skipThinking();
            player.move(slot, origin);
            // An unchanged score is the sign that the piece was not placed.
            if (player.manager().mScore == scoreBefore)
                return state.SkipWithError("The board has refused a move, so its frames would be idle ones");
            // A lost game is opened again while the clock runs, so those frames do count.
            if (player.hasLost())
                game.play(GameMode::Square);
            game.advance(0.5f);
        }
        state.SetIterationTime(frames.percentile());
    }
}

// Takes the page as a pointer to a method of GameScene, so one body serves the three captures
// below, which are named after their second argument, as in openGamePage/pause.
void openGamePage(benchmark::State& state, void (GameScene::*open)()) {
    support::HeadlessGame game;
    game.skipTutorials();
    for ([[maybe_unused]] auto opening : state) {
        // Opening a new game for each page stays out of the time, and keeps pages from earlier
        // iterations out of the scene.
        state.PauseTiming();
        game.play(GameMode::Square);
        // Hidden so that the pictures of the board are not painted along with the page.
        GameScene::current()->setVisible(false);
        state.ResumeTiming();
        (GameScene::current()->*open)();
        game.step(0.25f);
        bench::paintPictures();
    }
}

// The time covers both building the menu's scene and decoding the pictures it shows.
void changeToMenu(benchmark::State& state) {
    support::HeadlessGame game;
    game.skipTutorials();
    for ([[maybe_unused]] auto change : state) {
        game.openMenu();
        bench::paintPictures();
    }
}

void changeToGame(benchmark::State& state) {
    support::HeadlessGame game;
    game.skipTutorials();
    for ([[maybe_unused]] auto change : state) {
        game.play(GameMode::Square);
        bench::paintPictures();
    }
}

// Goes by wall-clock time, because a flush waits for the disk and CPU time would leave that wait
// out.
BENCHMARK(saveProgress)->UseRealTime();
BENCHMARK(bareSave)->UseRealTime();
BENCHMARK(slowFrameOfPlay)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(openGamePage, pause, &GameScene::pausePage);
BENCHMARK_CAPTURE(openGamePage, fail, &GameScene::faildPage);
BENCHMARK_CAPTURE(openGamePage, settle, &GameScene::settlePage);
BENCHMARK(changeToMenu);
BENCHMARK(changeToGame);

// Names with a slash are those of the captures. The limit for saving is relative: a bare save of 4
// ms would allow 6 ms.
const bench::Figure kFigures[] = {
    {"Saving the progress", "saveProgress", bench::timesFloor(1.5, "bareSave")},
    {"A frame of Drag & Fit, 99th percentile", "slowFrameOfPlay", bench::atMost(1ms)},
    {"Opening a page: pause", "openGamePage/pause", bench::atMost(16ms)},
    {"Opening a page: fail", "openGamePage/fail", bench::atMost(16ms)},
    {"Opening a page: settle", "openGamePage/settle", bench::atMost(16ms)},
    {"Changing scene: to the menu", "changeToMenu", bench::atMost(50ms)},
    {"Changing scene: to a game", "changeToGame", bench::atMost(50ms)},
};

} // namespace
