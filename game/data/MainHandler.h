#pragma once

#include "game/data/MessageDispatcher.h"
#include "sdk/core/Guarded.h"

#include <memory>
#include <queue>

/// Carries messages from any thread to the `MessageDispatcher` on the engine thread, in the order of sending.
class MainHandler {
public:
    static MainHandler* getInstance();
    /// Has no effect: a worker may send until the process ends.
    static void destroyInstance() {}

    [[nodiscard]] static std::unique_ptr<Message> obtainMessage(int what, int param1, int param2, void* obj);

    /// The message is delivered in the next frame.
    void sendMessage(std::unique_ptr<Message> message);
    void sendEmptyMessage(int what);

    /// Has no effect: each message brings its own call on the engine thread.
    void update(float) {}

private:
    void deliverOldest();

    zuviru::Guarded<std::queue<std::unique_ptr<Message>>> mQueue;
};
