// The hand that points at a group when the player has not found one for a while.

#include "game/modes/tapgroup/StartManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kHandName = "clickhand";
constexpr const char* kTimer = "clickTipUpdate";
constexpr int kIdleSeconds = 5;

} // namespace

void StartManage::beganTip() {
    if (!child(kHandName))
        add(handNode::create(), {.z = 20, .name = kHandName});
    // Also hides a hand that was just made and sets the count to zero, so each call starts the
    // full wait again.
    endTip();
    schedule(kTimer, 1, [this](float) { clickTipUpdate(); });
}

void StartManage::clickTipUpdate() {
    // The hint comes at the fifth tick, about five seconds after beganTip, and the timer then
    // stops, so it is shown once.
    if (++hintIdleSeconds == kIdleSeconds) {
        clickTip();
        unschedule(kTimer);
    }
}

void StartManage::clickTip() {
    hintCells = colourMap.firstGroup();
    if (hintCells.empty())
        return;
    for (const Cell cell : hintCells)
        blockAt(cell)->setBox2();
    child(kHandName)->setPosition(posToposition(hintCells.back()));
    child(kHandName)->setVisible(true);
}

void StartManage::endTip() {
    if (Node* hand = child(kHandName))
        hand->setVisible(false);
    unschedule(kTimer);
    hintIdleSeconds = 0;
    // The list is emptied as it is read, so a second call does nothing more. Some of its blocks
    // may have gone since, hence the test for null.
    for (const Cell cell : std::exchange(hintCells, {})) {
        if (StartBox* block = blockAt(cell))
            block->setBox1();
    }
}
