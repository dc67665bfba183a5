/*
 * Holds benchmark times against declared limits. The constructors of the figures run before main
 * and file their declarations in one shared list. The reporter then keeps the least time of each
 * benchmark by name, and prints the figures when the runs are over. Limits that are factors are
 * worked out only then, because the benchmark that serves as the floor may run after the one it is
 * compared with.
 */
#include "bench/Figures.h"

#include "sdk/core/Text.h"
#include "sdk/core/jni/JniHelper.h"
#include "tests/support/Folders.h"
#include "tests/support/Jvm.h"

#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Declaration {
    std::string title;
    std::string benchmark;
    Limit limit;
};

// A static inside the function is made on first use, so the list exists whichever file declares
// its figures first.
std::vector<Declaration>& declarations() {
    static std::vector<Declaration> all;
    return all;
}

// Multiplies by 1000 until the number reaches 1: 0.0025 s becomes 2.5 and is given in ms. What is
// still below 1 us after the loop is given in ns.
std::string timeText(double seconds) {
    constexpr int kDigits = 3;
    for (const char* unit : {" s", " ms", " us"}) {
        if (seconds >= 1) {
            return zuviru::significantToString(seconds, kDigits) + unit;
        }
        seconds *= 1000;
    }
    return zuviru::significantToString(seconds, kDigits) + " ns";
}

class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out aggregates such as means, and runs that ended in an error. A benchmark
            // that only failed has no time, so its figure is not printed.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // For benchmarks with manual time this is the sum of the times they set
                // themselves.
                const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
                // try_emplace leaves an existing entry alone, so this refers to the best time so
                // far: runs of 5, 4 and 6 ms end with 4. The function name carries no suffix such
                // as the iteration count, so it matches the declared name.
                double& least = mSeconds.try_emplace(run.run_name.function_name, seconds).first->second;
                least = std::min(least, seconds);
            }
        }
    }

    void Finalize() override {
        std::puts("");
        for (const Declaration& figure : declarations()) {
            if (mSeconds.contains(figure.benchmark)) {
                print(figure);
            }
        }
    }

private:
    void print(const Declaration& figure) const {
        const double seconds = mSeconds.at(figure.benchmark);
        // Seconds for a plain limit. With a floor it is a factor until it is multiplied below, and
        // the text of the comparison is replaced too.
        double allowed = figure.limit.amount;
        std::string comparison = "limit " + timeText(allowed);
        if (!figure.limit.floor.empty()) {
            const auto floor = mSeconds.find(figure.limit.floor);
            // The floor may have been filtered out or have failed; without its time there is
            // nothing to compare with.
            if (floor == mSeconds.end()) {
                return;
            }
            // A factor of 1.5 on a floor of 2 ms allows 3 ms, and a time of 2.5 ms is shown as
            // 1.25 x floor.
            allowed *= floor->second;
            comparison = zuviru::fixedToString(seconds / floor->second, 2) + " x floor of " + timeText(floor->second) +
                         ", limit " + zuviru::significantToString(figure.limit.amount) + " x";
        }
        std::printf("%-4s %-52s %9s   %s\n", seconds <= allowed ? "ok" : "OVER", figure.title.c_str(),
                    timeText(seconds).c_str(), comparison.c_str());
    }

    std::map<std::string, double> mSeconds;
};

} // namespace

Limit atMost(std::chrono::duration<double> time) {
    return {.amount = time.count()};
}

Limit timesFloor(double factor, std::string floorBenchmark) {
    return {.amount = factor, .floor = std::move(floorBenchmark)};
}

Figure::Figure(std::string title, std::string benchmark, Limit limit) {
    declarations().push_back({std::move(title), std::move(benchmark), std::move(limit)});
}

void needJvm() {
    if (!zuviru::jni::getJavaVM()) {
        support::startJvm(support::JavaSide::Desktop, support::JniChecks::Off);
    }
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    // Comes after the arguments are checked, so a wrong option leaves no folders behind.
    support::createFolders();
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    support::removeFolders();
}
