/*
 * Follows rewards as they count up, both in the diamond balance and on a number label. changesOf
 * steps through 120 frames and records every new value, so the tests compare the whole sequence
 * and not only its end. The amounts are chosen to show how a remainder is handled and what happens
 * when the scene is replaced halfway.
 */
#include "tests/game/pages/PagesTest.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RewardEffects : public PagesTest {
protected:
    /// The values that something takes on in the next two seconds.
    std::vector<int> changesOf(const std::function<int()>& value) {
        std::vector<int> changes;
        for (int frame = 0, last = value(); frame < 120; ++frame) {
            step();
            // The exchange stores the new value and returns the old one for the comparison, so the
            // starting value is not recorded. The value is read twice a frame and must not change
            // by being read.
            if (std::exchange(last, value()) != value())
                changes.push_back(last);
        }
        return changes;
    }

    std::vector<int> changesOf(const TextNode* label) {
        return changesOf([label] { return std::stoi(label->text()); });
    }

    // These initialisers run after the PagesTest constructor has booted the game, so there is a
    // running scene to add to.
    Node* mLayer = runningScene()->add(Layer::create());
    CharMapLabel* mCounter = runningScene()->add(kzAtlasLabel::createWithInt(0, "ziti/sz_3.png"));
};

TEST_F(RewardEffects, FlyingDiamondsAddUpToTheAmountAndLeaveNothingBehind) {
    // Twelve arrives in five parts: four of 12 / 5 = 2, then a last one with the remaining 4.
    // Amounts below five arrive one by one.
    const std::map<int, std::vector<int>> balances{{1, {1}}, {4, {1, 2, 3, 4}}, {12, {2, 4, 6, 8, 12}}};
    for (const auto& [amount, expected] : balances) {
        gameData().diamondNum = 0;
        payScene().turnAddDiamond(mLayer, amount, {45, 1000});
        EXPECT_EQ(changesOf([] { return gameData().diamondNum; }), expected);
        EXPECT_EQ(savedBlock().diamondNum, amount);
        EXPECT_TRUE(mLayer->children().empty());
    }
}

TEST_F(RewardEffects, DiamondsInFlightAreKeptWhenTheirSceneGoes) {
    payScene().turnAddDiamond(mLayer, 12, {45, 1000});
    // Waits for the first diamonds to land, so that some are credited and the rest are still in
    // flight when the scene is replaced.
    ASSERT_TRUE(advanceUntil([] { return gameData().diamondNum > kStartDiamonds; }));
    openScene();
    advance(2);
    EXPECT_EQ(gameData().diamondNum, kStartDiamonds + 12);
    EXPECT_EQ(savedBlock().diamondNum, kStartDiamonds + 12);
}

TEST_F(RewardEffects, ACounterClimbsToTheBalanceWithoutAddingToIt) {
    gameData().diamondNum = 50;
    payScene().turnAddDiamond(mLayer, 10, mCounter, {45, 1000});
    // The balance of 50 already includes the 10, so the label starts from 40 and climbs in five
    // steps of 2.
    EXPECT_THAT(changesOf(mCounter), ElementsAre(42, 44, 46, 48, 50));
    EXPECT_EQ(gameData().diamondNum, 50);
}

TEST_F(RewardEffects, CountingEndsOnTheExactValue) {
    payScene().fontAddMotion(mCounter, 0, 10);
    EXPECT_THAT(changesOf(mCounter), ElementsAre());
    payScene().fontAddMotion(mCounter, 3, 10);
    EXPECT_THAT(changesOf(mCounter), ElementsAre(1, 2, 3));
    payScene().fontAddMotion(mCounter, 25, 10);
    // The label still shows 3, but counting starts again from 0. With ten steps, 25 / 10 gives 2 a
    // step: nine steps reach 18 and the last jumps to 25.
    EXPECT_THAT(changesOf(mCounter), ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 25));
}

} // namespace
