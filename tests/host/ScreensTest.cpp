/*
 * Opens each screen that the host lists in a headless game, advances it by 3 and expects at least
 * one sprite. The rows come from host::screens(), so a new screen is tested without a change here.
 */
#include "host/Screens.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>

namespace {

class Screens : public testing::TestWithParam<std::string_view> {};

TEST_P(Screens, OpensWithAllItsResources) {
    support::HeadlessGame game;
    game.boot();
    host::findScreen(GetParam())->open();
    game.advance(3);
    EXPECT_FALSE(game.shown<engine::Sprite>().empty());
}

std::vector<std::string_view> screenNames() {
    std::vector<std::string_view> names;
    std::ranges::transform(host::screens(), std::back_inserter(names), &host::Screen::name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(screenNames()), [](const auto& screen) {
    std::string name(screen.param);
    // GoogleTest does not accept a dash in a test name.
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
