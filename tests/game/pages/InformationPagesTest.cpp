/*
 * Opens the plain information pages through PayScene and checks their content and their closing.
 * One test runs five pages through the same round: open, tap an empty spot, tap the closer, count
 * the live objects. The others check the layout of the help page, and that a second app
 * information layer does not appear while the first is up.
 */
#include "game/pages/AppInfoLayer.h"
#include "tests/game/pages/PagesTest.h"

using namespace engine;

namespace {

using InformationPages = PagesTest;

TEST_F(InformationPages, EachKeepsTouchesFromTheSceneAndClosesWithoutATrace) {
    int touchesBeneath = 0;
    runningScene()->listen(TouchListener{.began = [&](const Touch&) { return ++touchesBeneath > 0; }});
    const std::pair<void (PayScene::*)(), std::string> pages[] = {{&PayScene::help, "cha"},
                                                                  {&PayScene::helpFillUp, "cha"},
                                                                  {&PayScene::aboutus, "cha"},
                                                                  {&PayScene::firstTip, "Button_2"},
                                                                  {&PayScene::starPage, "animation/haopin/2.png"}};
    // Counted once before the first page opens, so an object that a page leaves behind also fails
    // the check for the pages after it.
    const int objects = Object::liveCount();
    for (const auto& [open, closer] : pages) {
        (payScene().*open)();
        advance(0.5f);
        tap(Vec2{10, 10});
        // A closer ending in .png is the path of a picture, not a widget name, so it needs the
        // other lookup.
        tap(closer.ends_with(".png") ? findPicture(closer) : find(closer));
        EXPECT_EQ(Object::liveCount(), objects) << closer;
    }
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(InformationPages, HelpStacksTheModesAboveTheProps) {
    payScene().help();
    EXPECT_FALSE(isShown("mode_1"));
    EXPECT_EQ(find("mode_2")->position(), Vec2(310, 950));
    EXPECT_EQ(find("mode_6")->position(), Vec2(310, 670));
    EXPECT_EQ(find("prop")->position(), Vec2(310, 600));
    EXPECT_FALSE(findPicture("btn_zx.png") || showsText("Questions?"));
}

TEST_F(InformationPages, TheAppInformationShowsOnlyOnce) {
    AppInfoLayer::create("first")->show();
    AppInfoLayer::create("second")->show();
    EXPECT_TRUE(showsText("\nextra: first"));
    EXPECT_FALSE(showsText("second"));
    tap(shown<Menu>().at(0));
    // With the first layer closed the scene must be empty, which shows that the second one was not
    // left hidden underneath.
    EXPECT_TRUE(runningScene()->children().empty());
}

} // namespace
