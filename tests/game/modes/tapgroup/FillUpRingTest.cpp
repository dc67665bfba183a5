/*
 * Checks the rules of the ring on their own, with made-up stages and scripted draws instead of a
 * running game. Clears fill a stage, a filled stage raises the multiplier and earns a prop, and
 * separate ticks run down the combo window and the multiplier. The caller has to ask for the
 * results: fillStage after a clear, takeDrop for the prop, and endRewind once a broken combo has
 * finished showing.
 */
#include "game/modes/tapgroup/FillUpRing.h"

#include <gtest/gtest.h>

using fillup::Prop;
using fillup::Ring;

namespace {

// Three stages that differ in every number, so that a rule which reads the wrong one shows.
const Ring::Stages kStages{{
    {.popNum = 2, .multiple = 2, .eliminateTime = 3.9f, .multipleTime = 5, .randList = {7, 8}},
    {.popNum = 3, .multiple = 3, .eliminateTime = 2.0f, .multipleTime = 4, .randList = {9}},
    {.popNum = 4, .multiple = 4, .eliminateTime = 1.0f, .multipleTime = 2, .randList = {6}},
}};

// As a draw it picks the second entry of a list, so the first stage, with {7, 8}, gets 8.
const Draw kSecond = [] { return 1; };

/// Clears until a stage fills, and gives that stage.
std::optional<int> clearUntilFilled(Ring& ring) {
    // Ten clears are more than the largest popNum, 4, so an empty result means that no stage
    // filled at all.
    for (int clear = 0; clear < 10; ++clear) {
        EXPECT_TRUE(ring.countClear());
        if (const std::optional<int> filled = ring.fillStage())
            return filled;
    }
    return std::nullopt;
}

} // namespace

TEST(FillUpRing, EachStageGrantsItsMultiplierAndEarnsItsPropOnce) {
    Ring ring = Ring::fresh(kStages, kSecond);
    EXPECT_EQ(ring.state().stageDraw, 8);
    EXPECT_EQ(ring.multiple(), 1);
    for (int stage = 0; stage <= Ring::kLastStage; ++stage) {
        EXPECT_EQ(ring.takeDrop(), std::nullopt);
        ASSERT_EQ(clearUntilFilled(ring), stage);
        EXPECT_EQ(ring.multiple(), kStages.at(stage).multiple);
        EXPECT_EQ(ring.state().multipleTime, kStages.at(stage).multipleTime);
        // The prop has the number of the stage that earned it, and taking it uses it up.
        EXPECT_EQ(ring.takeDrop(), Prop{stage});
        EXPECT_EQ(ring.takeDrop(), std::nullopt);
    }
    EXPECT_TRUE(ring.isFull());
    EXPECT_EQ(ring.percent(), 100);
    EXPECT_FALSE(ring.countClear()) << "a full ring counts no more clears";
    EXPECT_EQ(ring.fillStage(), std::nullopt);
}

TEST(FillUpRing, ThePercentCountsTheStagesBeforeAndTheShareOfThisOne) {
    // A stage is worth a third of the ring and the result is cut to a whole number. With 2 of 3
    // clears in stage 1 it is 33.3 + 22.2 = 55.5, which gives 55.
    const struct {
        int stage, clears, percent;
    } cases[] = {{0, 0, 0}, {0, 1, 16}, {1, 0, 33}, {1, 2, 55}, {2, 3, 91}, {2, 4, 100}};
    for (const auto& [stage, clears, percent] : cases) {
        const Ring ring(kStages, {.stageIndex = stage, .popCount = clears});
        EXPECT_EQ(ring.percent(), percent) << stage << " " << clears;
        EXPECT_EQ(Ring(kStages, {.stageIndex = stage}).percentWith(clears), percent);
    }
}

TEST(FillUpRing, TheComboWindowHasTheStagesWholeSecondsAndBreaksOnTheTickAfter) {
    Ring ring = Ring::fresh(kStages, kSecond);
    EXPECT_EQ(ring.state().eliminateTime, 3) << "3.9 seconds are 3";
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(ring.tickCombo()) << tick;
    // Three ticks have brought the window from 3 to 0. The restart sets it back to 3, or else the
    // next tick would break the combo.
    ring.restartCombo();
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(ring.tickCombo()) << tick;
    EXPECT_TRUE(ring.tickCombo());
    EXPECT_EQ(ring.state().eliminateTime, -1);
    EXPECT_FALSE(ring.tickCombo()) << "a broken combo breaks once";
}

TEST(FillUpRing, ABrokenComboEmptiesTheRingButItStaysFullUntilTheRewindEnds) {
    Ring ring = Ring::fresh(kStages, kSecond);
    for (int stage = 0; stage <= Ring::kLastStage; ++stage)
        clearUntilFilled(ring);
    // The return value is the number of clears that were lost, here the popNum of all three
    // stages.
    EXPECT_EQ(ring.breakCombo(), 2 + 3 + 4);
    EXPECT_EQ(ring.multiple(), 1);
    EXPECT_EQ(ring.state().multipleTime, 0);
    EXPECT_EQ(ring.percent(), 0);
    EXPECT_FALSE(ring.countClear()) << "the rewind is still showing";

    // Ending the rewind also draws anew for the first stage: entry 0 of {7, 8} is 7, where the
    // ring began with 8.
    ring.endRewind([] { return 0; });
    EXPECT_FALSE(ring.isFull());
    EXPECT_EQ(ring.state().stageDraw, 7);
    EXPECT_TRUE(ring.countClear());

    Ring partial(kStages, {.stageIndex = 1, .popCount = 2});
    EXPECT_EQ(partial.breakCombo(), 2 + 2) << "the first stage's clears and this one's";
}

TEST(FillUpRing, AMultiplierRunsOutAndAFullRingStartsAgainASecondLater) {
    Ring ring = Ring::fresh(kStages, kSecond);
    clearUntilFilled(ring);
    // The first stage's multiplier lasts 5 ticks: four that report nothing and a fifth that ends
    // it.
    for (int tick = 1; tick < kStages[0].multipleTime; ++tick)
        EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::Nothing) << tick;
    EXPECT_EQ(ring.multiple(), 2);
    EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::MultiplierEnded);
    EXPECT_EQ(ring.multiple(), 1);
    EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::Nothing);
    EXPECT_EQ(ring.state().stageIndex, 1) << "a stage that is not the last goes on";

    clearUntilFilled(ring);
    clearUntilFilled(ring);
    // The last stage's time of 2 has replaced the 4 of the stage before it; the two do not add up.
    // The restart then takes a tick of its own.
    EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::Nothing);
    EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::MultiplierEnded);
    EXPECT_TRUE(ring.isFull());
    EXPECT_EQ(ring.tickMultiplier(), Ring::Tick::RingRestarted);
    EXPECT_EQ(ring.state().stageIndex, 0);
    EXPECT_EQ(ring.percent(), 0);
    EXPECT_FALSE(ring.isFull());
}
