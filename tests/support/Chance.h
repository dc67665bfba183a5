// For the tests that try random things. They are short and always the same unless told otherwise:
//
//     BLOCKYARD_SEED=7 BLOCKYARD_LENGTH=50 scripts/test -R 'RandomPlay|Mutated' --timeout 3600
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace support {

/// Seeded draws. While it lives, every failure says the seed.
class Chance {
public:
    /// The name of the running test goes into the seed, so that no two tests draw alike.
    Chance();

    /// The usual number of rounds, times BLOCKYARD_LENGTH.
    [[nodiscard]] static int rounds(int usual);

    [[nodiscard]] int below(std::size_t limit) { return static_cast<int>(mGenerator() % limit); }
    [[nodiscard]] bool oneIn(std::size_t odds) { return below(odds) == 0; }
    [[nodiscard]] auto pick(const auto& items) { return *std::next(std::begin(items), below(std::size(items))); }

    /// A few bytes changed, dropped, repeated or cut off, or a number made an awkward one.
    [[nodiscard]] std::string mutated(std::string text);
    /// The same for a file of 32-bit numbers, which keeps its size.
    [[nodiscard]] std::string mutatedNumbers(std::string bytes);

private:
    void mutate(std::string& text);

    testing::ScopedTrace mTrace;
    std::mt19937 mGenerator;
};

} // namespace support
