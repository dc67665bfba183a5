// The resource package, and the replacing of a save file.

#include "bench/Figures.h"

#include "sdk/core/Files.h"
#include "sdk/core/OpenFile.h"
#include "sdk/core/package/Package.h"
#include "sdk/core/package/PackageWriter.h"

#include <cstdio>
#include <random>

#include <zlib.h>

namespace {

using namespace std::chrono_literals;

// With the layout entry added after these, the package holds 5,001 files.
constexpr int kFileCount = 5000; // More than the game has.
constexpr std::size_t kEntrySize = 64 << 10;
constexpr std::size_t kSaveSize = 3500;
constexpr const char* kEntryName = "animation/layout.csb";

/// Compresses about as well as a layout does.
std::string layoutLikeText() {
    // The generator is seeded by default, so each call gives the same text. `readEntry` and
    // `bareInflate` can be compared because both unpack these same bytes. The last record may
    // carry the text a little past `kEntrySize`.
    std::mt19937 random;
    std::string text;
    while (text.size() < kEntrySize) {
        text += R"({"name": "Node_)" + std::to_string(random() % 100) + R"(", "x": )" + std::to_string(random() % 640);
    }
    return text;
}

const std::string& packagePath() {
    // The first call builds and writes the package, and later calls only return the path. The
    // benchmarks call this ahead of their loops, so the building is not timed.
    static const std::string path = [] {
        zuviru::PackageWriter writer;
        for (int index = 0; index < kFileCount; ++index) {
            writer.add("animation/pictures/picture" + std::to_string(index) + ".png", std::to_string(index));
        }
        writer.add(kEntryName, layoutLikeText());
        zuviru::replaceFile("bench.zpk", writer.build());
        return "bench.zpk";
    }();
    return path;
}

void mountPackage(benchmark::State& state) {
    const std::string& path = packagePath();
    for (auto _ : state) {
        // Opens the package anew in each pass, and the lookup shows that the index is there to be
        // used.
        benchmark::DoNotOptimize(zuviru::Package::open(path)->has(kEntryName));
    }
}

void readEntry(benchmark::State& state) {
    // Opened once outside the loop, so that only the reading is timed.
    const auto package = zuviru::Package::open(packagePath());
    for (auto _ : state) {
        benchmark::DoNotOptimize(package->read(kEntryName).value());
    }
}

void bareInflate(benchmark::State& state) {
    const std::string text = layoutLikeText();
    std::vector<Bytef> plain(text.begin(), text.end());
    // `compressBound` gives the most room that the packed data can need. `compress` then
    // overwrites `packedSize` with the length really used, which is what `uncompress` must be
    // given.
    uLongf packedSize = compressBound(plain.size());
    std::vector<Bytef> packed(packedSize);
    compress(packed.data(), &packedSize, plain.data(), plain.size());
    for (auto _ : state) {
        // `uncompress` writes the unpacked length back through this variable, so each pass sets it
        // to the whole room again. Unpacking over `plain` gives the bytes that were there already.
        uLongf size = plain.size();
        benchmark::DoNotOptimize(uncompress(plain.data(), &size, packed.data(), packedSize));
    }
}

void replaceSave(benchmark::State& state) {
    std::string save(kSaveSize, 's');
    for (auto _ : state) {
        // Flips the last byte between 's' and 'r', so that no save equals the one before it.
        save.back() ^= 1;
        zuviru::replaceFile("bench.dat", save);
    }
}

void bareReplace(benchmark::State& state) {
    const std::string save(kSaveSize, 's');
    for (auto _ : state) {
        // The temporary `OpenFile` is destroyed at the end of this statement, before the rename
        // below.
        benchmark::DoNotOptimize(zuviru::OpenFile::forWriting("bare.tmp").writeAndFlush(save));
        std::rename("bare.tmp", "bare.dat");
    }
}

BENCHMARK(mountPackage);
BENCHMARK(readEntry);
BENCHMARK(bareInflate);
// Wall-clock time is needed here, because waiting for the disk uses hardly any processor time.
BENCHMARK(replaceSave)->UseRealTime();
BENCHMARK(bareReplace)->UseRealTime();

// The names in quotes are those of the functions above, so renaming a function means changing them
// here too.
const bench::Figure kMount("Mounting a package of 5,000 files", "mountPackage", bench::atMost(5ms));
const bench::Figure kRead("Reading an entry of 64 KB", "readEntry", bench::timesFloor(1.2, "bareInflate"));
const bench::Figure kReplace("Replacing a file of 3,500 bytes", "replaceSave", bench::timesFloor(1.5, "bareReplace"));

} // namespace
