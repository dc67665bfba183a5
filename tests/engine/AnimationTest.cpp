/*
 * Checks one small animated figure played in three ways: as a Layout with timelines, as an
 * Armature created by its registered name, and as a Skeleton with tracks. The fixture writes the
 * figure to a file, from which each test builds its own nodes. The clock is then moved to moments
 * where the key frames give plain numbers.
 */
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

// The two animations move different nodes, so they can run together without overwriting each
// other. "wave" lasts one second and ends, "grow" lasts two and repeats.
constexpr std::string_view kFigure = R"({
    "name": "figure", "size": ["100%", "100%"],
    "children": [{"name": "arm", "position": ["50%", "100%-36"], "children": [{"name": "hand"}]}],
    "animations": {
        "wave": {"tracks": {"arm": {"rotation": [[0, 0], [1, 90]], "offset": [[0, [0, 0]], [1, [10, 0]]]}}},
        "grow": {"loop": true, "tracks": {"arm/hand": {"scale": [[0, 1], [2, 3]]}}}
    }})";

class Animation : public EngineTest {
protected:
    const std::string figure = file("figure.json", kFigure);
};

TEST_F(Animation, SharesFollowTheParentsSize) {
    Layout* layout = Layout::create(figure);
    EXPECT_EQ(layout->child("arm")->position(), Vec2(320, 1100));
    // Before this the arm stood at 640 / 2 = 320 and 1136 - 36 = 1100. With the new size the same
    // shares give 100 / 2 = 50 and 1336 - 36 = 1300.
    layout->setSize({100, 1336});
    layOut(layout);
    EXPECT_EQ(layout->child("arm")->position(), Vec2(50, 1300));
}

TEST_F(Animation, APartThatIsMissingOrOfAnotherTypeIsReportedAsAFaultOfTheFile) {
    const Layout* layout = Layout::create(figure);
    EXPECT_EQ(layout->part("arm/hand"), layout->find("arm/hand"));
    const auto reports = collectBadResources([layout] {
        EXPECT_EQ(layout->part("leg"), nullptr);
        // The arm exists but is no Label, and that is reported in the same words as a missing
        // node.
        EXPECT_EQ(layout->part<Label>("arm"), nullptr);
    });
    EXPECT_THAT(reports, ::testing::ElementsAre(::testing::HasSubstr("figure.json\" has no node \"leg\""),
                                                ::testing::HasSubstr("figure.json\" has no node \"arm\"")));
}

TEST_F(Animation, TwoTimelinesRunOnOneNodeAndTheLastFrameMayRemoveIt) {
    const Weak<Layout> layout = scene->add(Layout::create(figure));
    layout->playAndRemove("wave");
    layout->loop("grow");
    // Half of "wave" gives 45 degrees and 320 + 5 = 325, a quarter of "grow" gives 1 + 2 / 4 =
    // 1.5.
    advance(0.5f);
    EXPECT_NEAR(find("arm")->rotation(), 45, 0.01);
    EXPECT_NEAR(find("arm")->position().x, 325, 0.01);
    EXPECT_NEAR(find("hand")->scaleX(), 1.5, 0.01);
    // "wave" ends here and takes the layout with it, although "grow" would go on looping.
    advance(0.5f);
    EXPECT_FALSE(layout);
}

TEST_F(Animation, AnArmatureOutlivesItsFileAndCompletesOnlyWhatWasNotInterrupted) {
    Armature::registerFile(figure);
    Armature* armature = scene->add(Armature::create("figure"));
    Armature::unregisterFile(figure);
    armature->onComplete([this, armature](const std::string& name) {
        log += name;
        armature->play("grow");
    });
    armature->play("wave");
    advance(0.9f);
    // Playing again starts over, so after 1.8 seconds in all neither run has reached its full
    // second and nothing completes.
    armature->play("wave");
    advance(0.9f);
    EXPECT_EQ(log, "");
    // "grow" loops and so never adds to the log. The arm is back at 0 because the new animation
    // does not keep the pose that "wave" left.
    advance(10);
    EXPECT_EQ(log, "wave");
    EXPECT_EQ(armature->playing(), "grow");
    EXPECT_EQ(find("arm")->rotation(), 0);
}

TEST_F(Animation, ASkeletonQueuesOnItsTracksAndKeepsItsPoseUntilAsked) {
    Skeleton* skeleton = scene->add(Skeleton::create(figure));
    skeleton->setAnimation(0, "wave", Playback::Once);
    skeleton->addAnimation(0, "grow", Playback::Loop);
    // "wave" takes the first second and the queued "grow" the next, which is half its length: 1 +
    // 2 / 2 = 2. The arm stays where "wave" ended.
    advance(2);
    EXPECT_EQ(find("arm")->rotation(), 90);
    EXPECT_NEAR(find("hand")->scaleX(), 2, 0.01);

    skeleton->clearTrack(0);
    skeleton->setToSetupPose();
    advance(1);
    EXPECT_NEAR(find("arm")->position().x, 320, 0.01);
    EXPECT_EQ(find("hand")->scaleX(), 1);
}

} // namespace
} // namespace engine::testing
