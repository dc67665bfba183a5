// Each screen played at random, with every frame drawn both in regions and whole: not one pixel may differ.
//
//     BLOCKYARD_SEED=7 BLOCKYARD_LENGTH=60 scripts/test -R SamePixels --timeout 3600

#include "host/Screens.h"
#include "tests/support/engine/RegionCheck.h"
#include "tests/support/game/RandomPlayer.h"

namespace {

constexpr std::string_view kScreens[] = {"menu",    "square", "onezero", "hexagon",         "stars",
                                         "fill-up", "levels", "falling", "falling-buttons", "leaderboard"};

class SamePixels : public support::GameTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    SamePixels() { seed(chance.below(RAND_MAX)); }

    support::Chance chance;
    support::RandomPlayer player{*this, chance, [] { host::findScreen(GetParam())->open(); }};
};

INSTANTIATE_TEST_SUITE_P(Screens, SamePixels, ::testing::ValuesIn(kScreens), [](const auto& screen) {
    std::string name(screen.param);
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST_P(SamePixels, InRegionsAsWhole) {
    const int frames = support::Chance::rounds(150);
    if (chance.oneIn(2))
        skipTutorials();
    else
        boot();
    host::findScreen(GetParam())->open();

    engine::testing::RegionCheck check(engine::visibleSize());
    int checked = 0;
    afterEachFrame([&] {
        if (checked < frames && !HasFailure()) {
            ASSERT_EQ(check.drawAndCompare(), "") << "frame " << checked;
            ++checked;
        }
    });
    while (checked < frames && !HasFailure())
        player.play(1);
    afterEachFrame(nullptr);
}

} // namespace
