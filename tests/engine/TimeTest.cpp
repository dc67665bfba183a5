/*
 * Pins down in which frame, and in what order, the engine's actions, timers and posted functions
 * run. Tests move time on with step() and advance() and compare log, to which the callbacks made
 * by note() append. Actions and Timing name the same fixture.
 */
#include "tests/engine/EngineTest.h"

#include <thread>

namespace engine::testing {
namespace {

using Actions = EngineTest;
using Timing = EngineTest;

TEST_F(Actions, ShortStepsFireInOrderWithinOneLongFrameAndLeftOverTimeCarriesOn) {
    Node* node = scene->add(Node::create());
    // The waits take 0.02 of the 0.52 seconds, so the move gets 0.5 of its 1 second and stands at
    // 50.
    node->run(sequence(after(0.01f, note("a")), after(0.01f, note("b")), sequence(), moveBy(1, {100, 0})));
    step(0.52f);
    EXPECT_EQ(log, "ab");
    EXPECT_NEAR(node->position().x, 50, 0.01);
    step(5);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, StartNeitherInsideTheCallNorBeforeTheStage) {
    const Ref<Node> node = retain(Node::create());
    node->run(after(0, [&] {
        note("a")();
        node->run(call(note("b")));
    }));
    advance(1);
    scene->add(node.get());
    EXPECT_EQ(log, "");
    step();
    EXPECT_EQ(log, "a");
    step();
    EXPECT_EQ(log, "ab");
}

TEST_F(Actions, TheLaterMoveEndsOnItsTargetWhicheverLastsLonger) {
    // The first move has 0.7 seconds left, so the second ends once before and once after it;
    // neither time may the first pull the node away.
    for (const float seconds : {0.1f, 2.0f}) {
        Node* node = scene->add(Node::create());
        node->run(engine::moveTo(1, {0, -100}).eased(kBounceOut));
        advance(0.3f);
        node->run(engine::moveTo(seconds, {0.1f, -233.3f}).eased(kBounceOut));
        advance(3);
        EXPECT_EQ(node->position(), Vec2(0.1f, -233.3f));
    }
}

TEST_F(Actions, BothMovesOfAShakeShowAndRelativeMovesAddUp) {
    // If the later shake overwrote the earlier one, one axis would stay at 0. The pushes must sum
    // to (10 + 5, 0 + 20).
    Node* shaken = scene->add(Node::create());
    shaken->run(forever(sequence(engine::moveTo(0.03f, {1, 0}), engine::moveTo(0.03f, {-1, 0}))));
    shaken->run(forever(sequence(engine::moveTo(0.04f, {0, 1}), engine::moveTo(0.04f, {0, -1}))));
    Node* pushed = scene->add(Node::create());
    pushed->run(together(moveBy(0.5f, {10, 0}), moveBy(0.25f, {5, 20})));
    Vec2 reach;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        reach = {std::max(reach.x, std::abs(shaken->position().x)), std::max(reach.y, std::abs(shaken->position().y))};
    }
    EXPECT_GT(std::min(reach.x, reach.y), 0.5f);
    EXPECT_LT((pushed->position() - Vec2(15, 20)).length(), 0.001f);
}

// The instant call after the ending still logs; the wait of 0.01 seconds does not, although a
// frame of 1 second has ample room for it.
TEST_F(Actions, OnlyTheInstantStepsFollowACallbackThatEndsItsOwnAction) {
    const std::function<void(Node*)> endings[] = {
        [](Node* node) { node->removeFromParent(); },
        [](Node* node) { node->parent()->removeFromParent(); },
        [](Node* node) { node->stopAllActions(); },
    };
    for (const auto& end : endings) {
        log.clear();
        Node* node = scene->add(Node::create())->add(Node::create());
        node->run(forever(sequence(call([&] { end(node); }), call(note("now")), after(0.01f, note("later")))));
        step(1);
        step(1);
        EXPECT_EQ(log, "now");
    }
}

TEST_F(Actions, AnEndlessRoundThatTakesNoTimeRunsOnceAFrame) {
    // A round without duration uses up no time, so without a limit of one per frame step() would
    // never return. Both timed rounds fit into the first frame.
    scene->run(forever(call(note("."))));
    scene->run(repeat(2, after(0.1f, note("r"))));
    step(1);
    step(1);
    EXPECT_EQ(log, ".rr.");
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    for (const Easing easing : {easeIn(5), easeOut(), easeInOut(), kBackIn, kBackOut, kBounceOut, kElasticOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-5);
        // A change of 0.02 per 0.001 allows a slope of 20 but no jump. The last sample lies at 1
        // or just past it.
        for (float time = 0; time < 1; time += 0.001f)
            ASSERT_NEAR(easing(time), easing(time + 0.001f), 0.02) << static_cast<int>(easing.shape) << " at " << time;
    }
}

TEST_F(Timing, SchedulingAgainRetimesAndKeepsTheFirstCallback) {
    scene->schedule("fall", 1, [this](float) { log += "a"; });
    advance(0.9f);
    EXPECT_EQ(log, "");
    // The name is in use, so this changes the interval and its callback is dropped.
    scene->schedule("fall", 0.1f, [this](float) { log += "b"; });
    step();
    EXPECT_EQ(log, "a");
    advance(0.2f);
    EXPECT_EQ(log, "aaa");
}

TEST_F(Timing, ATimerMayReplaceItselfOrRemoveItsNode) {
    Node* node = scene->add(Node::create());
    node->schedule("tick", 0.1f, [this, node](float) {
        node->unschedule("tick");
        node->scheduleOnce("tick", 0.1f, [this, node](float) {
            // The captured this is used after the removal, so a running callback must stay valid
            // even if its node goes.
            node->removeFromParent();
            log += "b";
        });
        log += "a";
    });
    const Weak<Node> handle = node;
    // Ten ticks would fit into this frame, but the replacement timer gets none of its time.
    step(1);
    EXPECT_EQ(log, "a");
    advance(1);
    EXPECT_EQ(log, "ab");
    EXPECT_FALSE(handle);
}

TEST_F(Timing, WhatIsSetUpBeforeTheStageWaitsForItAndThenCountsALongFirstFrame) {
    const Ref<Node> node = retain(Node::create());
    node->setSize({100, 100});
    node->run(after(1, note("a")));
    node->schedule("tick", 0.5f, [this](float) { log += "t"; });
    node->listen(TouchListener{.began = [this](const Touch&) { return note("x")(), true; }});
    advance(5);
    tap({50, 50});
    EXPECT_EQ(log, "");

    scene->add(node.get());
    step(1.2f);
    // The whole 1.2 seconds count: the action ends at 1 and the timer ticks at 0.5 and 1.0, with
    // actions going before timers.
    EXPECT_EQ(log, "att");
    tap({50, 50});
    EXPECT_EQ(log, "attx");
}

TEST_F(Timing, PostedFunctionsRunInOrderAndAlwaysInTheNextFrame) {
    // Posted while a frame runs, so c waits for the next one.
    scene->run(call([this] { scheduler().post(note("c")); }));
    std::thread([this] { scheduler().post(note("a")); }).join();
    scheduler().post(note("b"));
    step();
    EXPECT_EQ(log, "ab");
    step();
    EXPECT_EQ(log, "abc");
}

TEST_F(Timing, AReplacedSceneLastsUntilTheFrameEndsAndLeavesNothingBehind) {
    // Counted with the old scene alive; at the end a new one has taken its place, so the numbers
    // match only if scene and node are both freed.
    const int before = Object::liveCount();
    Node* node = scene->add(Node::create());
    node->whenLeaving(note("left"));
    const auto late = guarded(node, note("late"));
    node->run(call([this] {
        stage().replaceScene(Scene::create());
        EXPECT_EQ(runningScene(), scene);
    }));
    step();
    late();
    EXPECT_EQ(log, "left");
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
} // namespace engine::testing
