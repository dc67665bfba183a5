// Each screen played at random, with every frame drawn both in regions and whole: not one pixel may differ. The
// OpenGL rows are skipped where SDL can make no OpenGL renderer.
//
//     BLOCKYARD_SEED=7 BLOCKYARD_LENGTH=60 scripts/test -R SamePixels --timeout 3600

#include "host/Screens.h"
#include "tests/support/engine/RegionCheck.h"
#include "tests/support/game/RandomPlayer.h"

#include <tuple>

namespace {

constexpr std::string_view kScreens[] = {"menu",    "square", "onezero", "hexagon",         "stars",
                                         "fill-up", "levels", "falling", "falling-buttons", "leaderboard"};

/// SDL's software renderer on a surface, or OpenGL on a window, which takes a display.
constexpr const char* kRenderers[] = {nullptr, "opengl"};

using Row = std::tuple<std::string_view, const char*>;

class SamePixels : public support::GameTest, public ::testing::WithParamInterface<Row> {
protected:
    SamePixels() { seed(chance.below(RAND_MAX)); }

    support::Chance chance;
    support::RandomPlayer player{*this, chance, [] { host::findScreen(std::get<0>(GetParam()))->open(); }};
};

std::string nameOf(const ::testing::TestParamInfo<Row>& row) {
    const auto [screen, renderer] = row.param;
    std::string name(screen);
    if (renderer)
        name += std::string("_on_") + renderer;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, SamePixels,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kRenderers)), nameOf);

TEST_P(SamePixels, InRegionsAsWhole) {
    const auto [screen, renderer] = GetParam();
    const int frames = support::Chance::rounds(150);
    if (chance.oneIn(2))
        skipTutorials();
    else
        boot();
    host::findScreen(screen)->open();

    auto check = renderer ? engine::testing::RegionCheck(engine::visibleSize(), renderer)
                          : engine::testing::RegionCheck(engine::visibleSize());
    if (!check.isReady())
        GTEST_SKIP() << "no " << renderer << " here";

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
    EXPECT_GT(check.framesInRegions(), 0);
}

} // namespace
