#pragma once

#include "engine/scene/Node.h"

#include <string>

/// The game's one delayed call, and the screen shake.
class kzSchedule {
public:
    static kzSchedule* getInstance();

    /// Calls `callback` in 0.1 s, unless `owner` is gone by then. One call can be pending: while another owner's or
    /// this one's is, the request is dropped.
    void runOnNextFrame(engine::Node* owner, engine::Timers::Callback callback);

    /// Shakes a layer that belongs at (0, 0), until `shockEnd` puts it back there.
    static void shockBegin(engine::Node* layer);
    static void shockEnd(engine::Node* layer);

    /// Has no effect.
    static void jnitext(const std::string&, const std::string&) {}

private:
    engine::Weak<engine::Node> mPendingOwner;
};
