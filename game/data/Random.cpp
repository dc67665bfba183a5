/*
 * Draws from the installed source if there is one and otherwise from `std::rand`, so seeding with
 * the time has no effect on an installed source.
 */
#include "game/data/Random.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace kz {
namespace {

std::function<int()>& ownSource() {
    static std::function<int()> source;
    return source;
}

} // namespace

int random() {
    return ownSource() ? ownSource()() : std::rand();
}

int randomBelow(int limit) {
    return random() % limit;
}

void seedRandomWithTime() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void setRandomSource(std::function<int()> source) {
    ownSource() = std::move(source);
}

} // namespace kz
