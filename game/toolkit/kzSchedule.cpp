/*
 * Keeps one delayed call under a fixed timer key, and shakes a layer with two endless actions that
 * are told apart by tag.
 */
#include "game/toolkit/kzSchedule.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr const char* kNextFrameKey = "NextFrame";
constexpr float kNextFrameDelay = 0.1f;
constexpr int kShakeAcrossTag = 101;
constexpr int kShakeUpTag = 102;

Action swing(float seconds, Vec2 reach) {
    return forever(sequence(moveTo(seconds, reach), moveTo(seconds, -reach)));
}

} // namespace

kzSchedule* kzSchedule::getInstance() {
    static kzSchedule schedule;
    return &schedule;
}

void kzSchedule::runOnNextFrame(Node* owner, Timers::Callback callback) {
    Timers& timers = scheduler().timers();
    // The owner is held weakly, so a timer can still be waiting for one that is gone. Only a live
    // owner and a waiting timer together block a new request.
    if (mPendingOwner && timers.isScheduled(kNextFrameKey))
        return;
    // A call whose owner is gone must not take the place of one that is still wanted.
    timers.unschedule(kNextFrameKey);
    mPendingOwner = owner;
    timers.scheduleOnce(kNextFrameKey, kNextFrameDelay, guarded(owner, std::move(callback)));
}

void kzSchedule::shockBegin(Node* layer) {
    // A full swing takes 0.06 s across and 0.08 s up and down, so the two meet in step every 0.24
    // s.
    layer->run(swing(0.03f, {1, 0}), kShakeAcrossTag);
    layer->run(swing(0.04f, {0, 1}), kShakeUpTag);
}

void kzSchedule::shockEnd(Node* layer) {
    layer->stopAction(kShakeAcrossTag);
    layer->stopAction(kShakeUpTag);
    // The swings can be stopped anywhere between their ends, so the layer is set back by hand.
    layer->setPosition({});
}
