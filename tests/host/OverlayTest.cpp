/*
 * Drives the overlay above a scene that counts the input reaching it. One test stacks cards from
 * C++, the other lets the desktop Java side raise a card and a toast. Both look up labels by path,
 * where an empty text also stands for a label that is gone.
 */
#include "host/Overlay.h"
#include "engine/platform/Files.h"
#include "game/toolkit/JavaClasses.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/jni/StaticMethod.h"
#include "tests/support/Jvm.h"
#include "tests/support/engine/Driver.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::HasSubstr;

namespace {

class Overlay : public ::testing::Test, public engine::testing::Driver {
protected:
    Overlay() {
        files::mountPackage("001.zpk");
        Scene* scene = openScene();
        scene->listen(TouchListener{.began = [this](const Touch&) { return ++mInputs > 0; }});
        scene->listen(KeyListener{.released = [this](Key) { ++mInputs; }});
        step();
    }

    /// Empty when there is no such label in the overlay.
    static std::string textOf(std::string_view path) {
        const auto* label = stage().overlay()->find<Label>(path);
        return label ? label->text() : "";
    }

    int mInputs = 0;
};

TEST_F(Overlay, ACardKeepsAllInputFromTheGameUntilItIsClosed) {
    int closings = 0;
    // The callbacks add 100 and 1, so the sum tells which of them ran: 1 means Second alone.
    host::showCard("First", "", [&] { closings += 100; });
    host::showCard("Second", "", [&] { ++closings; });
    advance(0.5f);
    tap(Vec2{10, 10});
    EXPECT_EQ(textOf("card/title"), "Second");
    pressBack();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(mInputs, 0);

    // This tap reaches the scene after a single back press, so First no longer blocks input
    // although its callback has not run.
    tap(Vec2{10, 10});
    EXPECT_EQ(mInputs, 1);
}

TEST_F(Overlay, TheJavaSideShowsItsPagesAndToastsInIt) {
    support::startJvm(support::JavaSide::Desktop);
    ASSERT_TRUE(zuviru::jni::callStatic("blockyard/host/Overlay", "install"));

    Logic::openYszc();
    advance(0.5f);
    EXPECT_THAT(textOf("card/text"), HasSubstr("Nothing is sent"));
    tap(stage().overlay()->find("close"));
    EXPECT_EQ(textOf("card/text"), "");

    zuviru::pay::PayManager::openMoreGame();
    step();
    EXPECT_THAT(textOf("toast/text"), HasSubstr("only available on a phone"));
    // The toast must leave by itself, without a tap or a key.
    advance(3);
    EXPECT_TRUE(stage().overlay()->children().empty());
}

} // namespace
