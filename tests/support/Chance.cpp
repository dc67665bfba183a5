/*
 * Builds a random generator from the environment seed and the running test's name, then draws
 * edits of text and of packed numbers from it. A test must be running when the constructor is
 * called, since it reads the current test's name. All draws share one generator, so adding or
 * reordering one changes what the same seed produces afterwards.
 */
#include "tests/support/Chance.h"

#include <array>
#include <climits>
#include <cstring>

namespace support {
namespace {

// Unset counts as 1. Text that does not start with a number counts as 0, with which `rounds` gives
// 0.
int option(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 1;
}

std::string seedNote() {
    return "BLOCKYARD_SEED=" + std::to_string(option("BLOCKYARD_SEED"));
}

} // namespace

Chance::Chance() : mTrace(__FILE__, __LINE__, seedNote()) {
    // A sanitizer's report ends the process before any trace is shown.
    std::fprintf(stderr, "%s\n", seedNote().c_str());
    const std::string source = seedNote() + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::seed_seq seed(source.begin(), source.end());
    mGenerator.seed(seed);
}

int Chance::rounds(int usual) {
    return usual * option("BLOCKYARD_LENGTH");
}

std::string Chance::mutated(std::string text) {
    // One to three changes. An emptied text ends the loop, as `mutate` would otherwise draw below
    // 0, a modulo by zero.
    for (int changes = 1 + below(3); changes > 0 && !text.empty(); --changes)
        mutate(text);
    return text;
}

void Chance::mutate(std::string& text) {
    constexpr std::array kNumbers{"0", "-1", "2147483647", "-2147483648", "9223372036854775807", "1e308", "0.5", ""};
    constexpr const char* kDigits = "0123456789";
    // `at` is a valid index, but `length` may reach past the end; `erase` and `substr` clamp it.
    const std::size_t at = below(text.size()), length = 1 + below(24);
    switch (below(10)) {
    case 0:
        text[at] = static_cast<char>(below(256));
        break;
    case 1:
        text[at] = pick(std::string_view(R"({}[]<>"',:&%\/ )"));
        break;
    case 2:
        text.erase(at, length);
        break;
    case 3:
        text.insert(below(text.size()), text.substr(at, length));
        break;
    case 4:
        text.resize(at);
        break;
    // Six of the ten draws land here. In "a=120;" with `at` 3, the digits from there on are "20",
    // so picking "-1" gives "a=1-1;". Without a digit from `at` on, the text stays as it is.
    default:
        if (const std::size_t first = text.find_first_of(kDigits, at); first != std::string::npos)
            text.replace(first, text.find_first_not_of(kDigits, first) - first, pick(kNumbers));
    }
}

std::string Chance::mutatedNumbers(std::string bytes) {
    constexpr std::array kNumbers{0, 1, -1, 2, 5, 9, 17, 101, 1000, INT_MAX, INT_MAX - 5, INT_MIN};
    for (int changes = 1 + below(30); changes > 0; --changes) {
        const int number = oneIn(8) ? static_cast<int>(mGenerator()) : pick(kNumbers);
        // Overwrites a whole aligned slot, so the size stays. Ten bytes have two slots, at 0 and
        // 4, and the last two bytes are left alone. The input needs at least four bytes, or there
        // is no slot to draw.
        std::memcpy(&bytes[below(bytes.size() / sizeof number) * sizeof number], &number, sizeof number);
    }
    return bytes;
}

} // namespace support
