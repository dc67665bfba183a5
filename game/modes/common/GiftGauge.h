#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Progress.h"
#include "game/modes/common/Mascot.h"

/// The ring around the mascot, which fills as cleared blocks fly into it until a gift is due.
/// Its nodes are children of the manager, and it lives as one of the manager's members.
class GiftGauge {
public:
    static constexpr int kZ = 2;

    /// `count` and `goal` are the mode's saved numbers. A count that had reached its goal starts again, as does any
    /// in a tutorial.
    GiftGauge(engine::Node* manager, engine::Vec2 center, int& count, const int& goal, bool inTutorial);

    /// Counts one block, and says whether that was the one that reached the goal.
    bool count();
    [[nodiscard]] bool isFull() const { return mCount >= mGoal; }
    /// A small copy of the block flies to the ring, which grows when it arrives.
    void flyIn(const std::string& picture, engine::Vec2 from, int z);
    /// The ring flashes while the mascot holds up the gift. `then` is to `empty` the gauge and open the gift.
    void celebrate(Mascot* mascot, std::function<void()> then) const;
    void empty() { mCount = mArrived = 0; }

    /// Moves the ring a step toward what has arrived; for every frame.
    void update();
    /// Lifts the ring over a tutorial's shade, or puts it back.
    void setZOrder(int ring, int marker) const;

private:
    engine::Node* mManager;
    engine::Progress* mRing;
    engine::Node* mMarker;
    int& mCount;
    const int& mGoal;
    int mArrived = 0, mShown = 0;
};

/// Adds the badge "levelnode" below the ring, and gives the label of its number.
engine::TextNode* addLevelBadge(engine::Node* manager, int level, float numberLift = 0);
inline constexpr int kLevelBadgeZ = 3;

/// A diamond flies from the gift page to the counter, where `amount` joins the balance.
void flyGiftDiamonds(engine::Node* manager, int amount, engine::Vec2 counter);
