/*
 * Checks the small tools shared by the game's screens: text formatting and lookup, number
 * pictures, toasts, delayed calls, sounds, button wiring and guides. Most tests put nodes into the
 * running scene, let a measured time pass and look at what is left. The formatting and record
 * tests need no game.
 */
#include "tests/support/Folders.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Toolkit : public support::GameTest {
protected:
    Toolkit() { boot(); }
};

// One integer is given, so only the first %d is filled and the second stays as text. %s and %n are
// left alone too, since no argument of their kind exists. The absurd width is kept as written
// instead of being padded out, a lone % at the end is allowed, and 300 characters in front must
// not cut off the result.
TEST(Formats, FillOnlyAsManyIntegersAsTheyAreGiven) {
    const std::pair<std::string, std::string> cases[] = {
        {"video/lxy_%02d.mp3", "video/lxy_07.mp3"},
        {"%d%% of %d", "7% of %d"},
        {"%s %n %d", "%s %n 7"},
        {"%999999d", "%999999d"},
        {"100%", "100%"},
        {std::string(300, 'x') + "%-3d|", std::string(300, 'x') + "7  |"}};
    for (const auto& [format, text] : cases)
        EXPECT_EQ(kzTTFLabel::getNameByInt(format, 7), text);
    EXPECT_EQ(kzTTFLabel::getNameByInt("%d/%d", 1, -2), "1/-2");
}

// The four keys exist in both languages and their text is the word false. An unknown key gives an
// empty text, and the report names the file searched, which shows that the language really chose
// it.
TEST_F(Toolkit, TextsComeInBothLanguagesAndAnUnknownKeyIsReported) {
    for (const auto& [language, file] : {std::pair{1, "hanzi_config_Z.xml"}, {2, "hanzi_config.xml"}}) {
        gameData().language = language;
        for (const char* key : {"MMLOGE", "jinli", "EGAME", "THREEMODEL"})
            EXPECT_EQ(kzTTFLabel::getStringByKey(key), "false");
        EXPECT_THAT(collectBadResources([] { EXPECT_EQ(kzTTFLabel::getStringByKey("absent"), ""); }),
                    ElementsAre(HasSubstr(file)));
    }
}

// 705 has three digits of 48 by 59. A picture without a known glyph size gives an empty label, and
// the last loop expects two digits to measure 52 by 42 for colour -1 as well.
TEST_F(Toolkit, DigitsHaveTheGlyphSizeOfTheirPicture) {
    EXPECT_EQ(kzAtlasLabel::createWithInt(705, "ziti/sz_11.png")->size(), Size(3 * 48, 59));
    EXPECT_EQ(kzAtlasLabel::createWithInt(7, "kit/chip.png")->size(), Size());
    for (const int colour : {0, 4, 5, -1})
        EXPECT_EQ(kzAtlasLabel::createHokWithInt(10, colour)->size(), Size(52, 42));
}

// Only duration 1 lasts longer; 2 behaves like 0. Each life is checked 0.1 s before and after its
// end. The weak pointer doesn't keep the toast alive, so its emptying proves that the toast is
// really gone.
TEST_F(Toolkit, AToastRisesHoldsAndRemovesItself) {
    for (const auto& [duration, life] : {std::pair{0, 2.3f}, {1, 3.3f}, {2, 2.3f}}) {
        const Weak<Toast> toast = Toast::makeText("diamondless", duration);
        toast->show();
        advance(life - 0.1f);
        ASSERT_TRUE(toast);
        EXPECT_TRUE(showsKey("diamondless"));
        EXPECT_EQ(toast->position(), visibleCenter());
        advance(0.2f);
        EXPECT_FALSE(toast);
    }
}

// Request 2 is dropped because 1 is still waiting. Request 3 dies with its owner. Request 4 loses
// its owner as well, and it must not go on blocking the single place, so 5 gets through and the
// list ends as 1, 5.
TEST_F(Toolkit, OneDelayedCallIsPendingAndDiesWithItsOwner) {
    std::vector<int> calls;
    const auto request = [&](Node* owner, int number) {
        kzSchedule::getInstance()->runOnNextFrame(owner, [&calls, number](float) { calls.push_back(number); });
    };
    Node* owner = runningScene()->add(Node::create());
    request(owner, 1);
    request(owner, 2);
    advance(0.05f);
    EXPECT_THAT(calls, IsEmpty());
    advance(0.1f);

    request(owner, 3);
    owner->removeFromParent();
    advance(0.2f);

    Node* replaced = runningScene()->add(Node::create());
    request(replaced, 4);
    replaced->removeFromParent();
    request(runningScene(), 5);
    advance(0.2f);
    EXPECT_THAT(calls, ElementsAre(1, 5));
}

// A null layer stands for a screen whose creation failed; a step after the switch, the menu must
// be showing.
TEST_F(Toolkit, AScreenThatCouldNotBeBuiltGoesBackToTheMenu) {
    ASSERT_FALSE(isOnMenu());
    stage().replaceScene(kz::sceneOf(nullptr));
    step();
    EXPECT_TRUE(isOnMenu());
}

// The layer is caught away from its place during the shake, so the final check cannot pass merely
// because it never moved.
TEST_F(Toolkit, TheShakeEndsWhereTheLayerBelongs) {
    Node* layer = runningScene()->add(Layer::create());
    kzSchedule::shockBegin(layer);
    advance(0.05f);
    EXPECT_NE(layer->position(), Vec2());
    kzSchedule::shockEnd(layer);
    advance(0.1f);
    EXPECT_EQ(layer->position(), Vec2());
}

// The looping effect starts while the sound is still on. After that a new effect returns 0, the
// music stays silent, and even stopEffect() leaves the loop running.
TEST_F(Toolkit, WithSoundOffNothingStartsAndNothingStops) {
    const unsigned looping = kzMusic::playEffect("video/tap.mp3", true);
    gameData().soundOn = false;
    EXPECT_EQ(kzMusic::playEffect("video/faild.mp3"), 0);
    kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
    kzMusic::stopEffect(looping);
    EXPECT_THAT(sounds(), ElementsAre("video/tap.mp3"));
    EXPECT_THAT(loopingSounds(), ElementsAre("video/tap.mp3"));
    EXPECT_EQ(music(), "");
}

// Each drag starts on the button and ends far from it. The FW button counts it at touch down;
// after onRelease() takes over the same button, a drag that leaves it counts nothing, and only a
// release on the spot does. FW gives null for a node that is no button.
TEST_F(Toolkit, ButtonsActOnTouchDownOrOnRelease) {
    const Vec2 place{100, 100};
    runningScene()->add(Button::create(Size(80, 80)), {.at = place, .name = "go"});
    runningScene()->add(Node::create(), {.name = "plain"});
    int presses = 0;
    EXPECT_EQ(kz::FW(runningScene(), "plain", [] {}), nullptr);
    kz::FW(runningScene(), "go", [&] { ++presses; });
    drag(place, {400, 400});
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(sounds(), ElementsAre("video/tap.mp3"));

    const Button* button = kz::onRelease(runningScene(), "go", {.scale = 0.9f}, [&] { ++presses; });
    drag(place, {400, 400});
    press(place);
    EXPECT_EQ(button->scaleX(), 0.9f);
    EXPECT_EQ(presses, 1);
    release();
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_EQ(presses, 2);

    // An open page must keep touches from the buttons beneath it.
    kz::openDimmedPage();
    tap(place);
    EXPECT_EQ(presses, 2);
}

// Heights are measured from the panel's middle, so three lines stand at 40, 0 and -40. The fourth
// label is the tip, which is not among the panel's children.
TEST_F(Toolkit, AGuideStacksItsLinesAboutTheMiddleOfItsPanel) {
    for (const auto guide : {kz::guidePerson, kz::guideHok}) {
        runningScene()->removeAllChildren();
        const Node* panel = runningScene()->add(guide({"jinli", "jinli", "jinli"}, 30, true))->find("Image_1");
        std::vector<float> heights;
        for (const Ref<Node>& line : panel->children())
            heights.push_back(line->position().y - panel->size().center().y);
        EXPECT_THAT(heights, ElementsAre(40, 0, -40));
        EXPECT_TRUE(showsKey("guidertip"));
        EXPECT_EQ(shown<Label>().size(), 4);
    }
}

// 125 seconds are written as 02:05 before the text, while a line without a time stands bare. The
// second call must add to the file, not replace it.
TEST(DebugRecord, GrowsByALine) {
    kz::LogShow(125, "first");
    kz::LogShow("second");
    EXPECT_EQ(support::readDataFile("record.txt"), "02:05        first\nsecond\n");
}

} // namespace
