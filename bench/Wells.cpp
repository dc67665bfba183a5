// The landing tips of Falling Blocks, and the busiest frames of both wells.

#include "tests/support/game/Wells.h"
#include "bench/Figures.h"
#include "bench/Frames.h"
#include "game/modes/falling/SceneManage.h"
#include "tests/support/game/GameTest.h"

using namespace std::chrono_literals;
using support::HeadlessGame;

namespace {

// The most pieces that one run drops. The run ends sooner if the game stops reaching the next
// step.
constexpr int kPieces = 60;

/// The piece with four rotations and the most ways to be pushed, over a stack that is full of overhangs.
void tipsOnRaggedWell(benchmark::State& state) {
    // Built outside the loop, so that only the search for landing tips is timed.
    const Well well = support::wellOf(_tetrisdata::kColumns, _tetrisdata::kRows,
                                      {"##....##...", "#......#..#", "#..##.....#", "....#...###", "##......#..",
                                       "#....#.....", "#..###...##", "##.####.###"});
    for ([[maybe_unused]] auto spawn : state)
        benchmark::DoNotOptimize(LandingTips(well, {kShapeT, kAngle0, 5, 13}));
}

void slowFrameOfFallingBlocks(benchmark::State& state) {
    HeadlessGame game;
    game.skipTutorials();
    gameData().tetrisData.isSave = false;
    const auto* well = game.play<SceneManage>(GameMode::Falling);
    for ([[maybe_unused]] auto run : state) {
        bench::FrameClock clock;
        // Piece n is tapped once `mStep` has reached n, so a tap does not come while the piece
        // before is still being dealt with. The tap goes to the origin of the tip that `sorted()`
        // puts first, and the tips are fetched again for each piece.
        for (int piece = 1; piece <= kPieces && game.advanceUntil([&] { return well->mStep == piece; }); ++piece)
            game.tap(well->chessPos(well->tips()[well->tips().sorted().front()].origin()));
        // Reports the percentile of the frames as the time of the pass, in place of what the whole
        // pass took. The counter shows whether the run really cleared rows.
        state.SetIterationTime(clock.percentile());
        state.counters["rowsCleared"] = well->lineCount();
    }
}

/// Four rows clear at once under a tall stack, again and again.
void slowFrameOfClassicWell(benchmark::State& state) {
    constexpr int kRounds = 8;
    HeadlessGame game;
    game.skipTutorials();
    // The line piece is in column 5, which is the one gap in each row of the stack below.
    _tetrismodeldata saved{
        .isSave = true, .level = 1, .target = 400, .shape = kShapeLine4, .col = 5, .row = 17, .guideDone = true};
    // Of the 14 rows, a line piece standing in the gap fills four at once and leaves ten above or
    // below it to be moved or kept.
    const std::vector<std::string> stack(14, "#####.####");
    std::ranges::copy(support::wellOf(saved.kColumns, saved.kRows, stack).values(), saved.board.begin());
    for ([[maybe_unused]] auto run : state) {
        bench::FrameClock clock;
        for (int round = 0; round < kRounds; ++round) {
            // Put back before each `play`, so that a round starts from the full stack and not from
            // what the last round left.
            gameData().tetrisModelData = saved;
            game.play(GameMode::FallingButtons);
            game.advance(2);
            game.tap("Button_flush");
            game.tap("Button_downdown");
            game.advance(8);
        }
        state.SetIterationTime(clock.percentile());
        // The line count is read once, after the last round, and multiplied, as the rounds are
        // alike: 4 rows a round would give 32.
        state.counters["rowsCleared"] = kRounds * game.manager<WellManage>()->lineCount();
    }
}

BENCHMARK(tipsOnRaggedWell);
// Manual time makes the benchmark use the value from `SetIterationTime`. One iteration is the rule
// here: the game is set up outside the loop, and a second pass would count pieces from 1 again
// while the same game went on.
BENCHMARK(slowFrameOfFallingBlocks)->UseManualTime()->Iterations(1);
BENCHMARK(slowFrameOfClassicWell)->UseManualTime()->Iterations(1);

// The second field repeats a function name from above and has to change along with it.
const bench::Figure kFigures[] = {
    {"All landing tips of a piece on a ragged well", "tipsOnRaggedWell", bench::atMost(500us)},
    {"A frame of Falling Blocks, 99th percentile", "slowFrameOfFallingBlocks", bench::atMost(1ms)},
    {"A frame of Classic Well, 99th percentile", "slowFrameOfClassicWell", bench::atMost(1ms)},
};

} // namespace
