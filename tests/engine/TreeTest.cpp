/*
 * Checks the node tree through its public calls: finding children by tag, fading, clipping, and
 * entering or leaving the stage. The drawing tests read pixels back with colorAt(), where black
 * means that nothing shows.
 */
#include "tests/engine/EngineTest.h"

namespace engine::testing {
namespace {

using Tree = EngineTest;

TEST_F(Tree, TagsFindTheFirstDirectChildAndMayChangeOrRepeat) {
    Node* untagged = scene->add(Node::create());
    EXPECT_NE(untagged->tag(), 0);
    EXPECT_EQ(scene->childByTag(0), nullptr);

    // A deeper node with the same tag, added first, so a search that went below direct children
    // would find it.
    untagged->add(Node::create(), {.tag = 5});
    Node* first = scene->add(Node::create(), {.tag = 5});
    Node* second = scene->add(Node::create(), {.tag = 5});
    EXPECT_EQ(scene->childByTag(5), first);
    first->setTag(6);
    EXPECT_EQ(scene->childByTag(5), second);

    // This removes second; the two calls after it match no child and change nothing, so untagged
    // and first remain.
    scene->removeChildByTag(5);
    scene->removeChildByTag(42);
    scene->removeChild("absent");
    EXPECT_EQ(scene->childByTag(5), nullptr);
    EXPECT_EQ(scene->childByTag(6), first);
    EXPECT_EQ(scene->children().size(), 2U);
    EXPECT_NE(untagged->childByTag(5), nullptr) << "a deeper node is no direct child";
}

TEST_F(Tree, LabelsMenusAndButtonsFadeTheirChildrenButOtherNodesDoNot) {
    picture("digits.png", 100, 20);
    const std::pair<Node*, bool> parents[] = {
        {CharMapLabel::create("12", "digits.png", {10, 20}), true},
        {Menu::create(), true},
        {Button::create(Size(100, 100)), true},
        {Node::create(), false},
        {ColorLayer::create(kClear, {100, 100}), false},
    };
    for (const auto& [parent, fades] : parents) {
        // Clears away the previous parent, which stood in the same place and could show through.
        scene->removeAllChildren();
        scene->add(parent, {.at = Vec2(200, 200)});
        const Node* child = parent->add(ColorLayer::create(kWhite, {20, 20}));
        parent->setOpacity(0);
        EXPECT_EQ(colorAt(middleOf(child)) == kBlack, fades) << typeid(*parent).name();
    }
}

TEST_F(Tree, AStencilThatIsAlsoShownElsewhereStillClips) {
    // The stencil is both a child of the scene and the shape of the clip: the white layer of 300
    // shows up to 100, and beyond that the background stays black.
    Node* stencil = scene->add(ColorLayer::create(kRed, {100, 100}));
    ClipNode* clip = scene->add(ClipNode::create(stencil));
    clip->add(ColorLayer::create(kWhite, {300, 300}));
    EXPECT_EQ(colorAt({50, 50}), kWhite);
    EXPECT_EQ(colorAt({150, 150}), kBlack);

    clip->removeFromParent();
    EXPECT_TRUE(stencil->isOnStage()) << "its own parent keeps it";
    EXPECT_EQ(colorAt({50, 50}), kRed);
}

TEST_F(Tree, TheStageNeverPausesANodeThatEntersOrLeavesIt) {
    // A mode's manager takes pausing to mean its own state alone.
    struct Manager : Node {
        static Manager* create() { return make<Manager>(); }
        void pause() override { ++calls; }
        void resume() override { ++calls; }
        int calls = 0;
    };
    const Ref<Manager> manager = retain(Manager::create());
    scene->add(manager.get())->run(forever(after(0.1f, note("a"))));
    advance(0.15f);
    // The override just counts, so the action runs on: 0.25 seconds hold two rounds of 0.1.
    // Neither entering nor the later scene change may add a call to this one.
    manager->pause();
    advance(0.1f);
    stage().replaceScene(Scene::create());
    step();
    EXPECT_EQ(manager->calls, 1);
    EXPECT_EQ(log, "aa");
}

} // namespace
} // namespace engine::testing
