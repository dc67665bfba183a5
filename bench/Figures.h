// What a benchmark is held against. After the run, each figure is printed beside its floor or limit:
//
//     BENCHMARK(replaceSave);
//     BENCHMARK(bareReplace);
//     const bench::Figure kReplace("Replacing a save", "replaceSave", bench::timesFloor(1.5, "bareReplace"));
//
// Figures are wall-clock times for one iteration; with repetitions, the least of them.
// The benchmarks share one process, one temporary data folder and the build's assets.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

struct Limit {
    double amount = 0; ///< Seconds, or a factor when there is a floor.
    std::string floor; ///< The benchmark that does the bare work.
};

[[nodiscard]] Limit atMost(std::chrono::duration<double> time);
[[nodiscard]] Limit timesFloor(double factor, std::string floorBenchmark);

/// Declared at namespace scope, beside its benchmarks.
struct Figure {
    Figure(std::string title, std::string benchmark, Limit limit);
};

/// Starts a Java VM with the desktop's stand-ins and no JNI checks, unless an earlier benchmark has.
void needJvm();

} // namespace bench
