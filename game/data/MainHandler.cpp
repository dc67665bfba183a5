/*
 * Queues messages from any thread and has the engine's scheduler deliver them to the
 * `MessageDispatcher`. Each send posts one call that takes one message, so calls and messages stay
 * matched.
 */
#include "game/data/MainHandler.h"

#include "engine/scene/Scheduler.h"
#include "sdk/core/NeverDestroyed.h"

MainHandler* MainHandler::getInstance() {
    static zuviru::NeverDestroyed<MainHandler> handler;
    return handler.get();
}

std::unique_ptr<Message> MainHandler::obtainMessage(int what, int param1, int param2, void* obj) {
    return std::make_unique<Message>(Message{.mWhat = what, .mObj = obj, .mParam1 = param1, .mParam2 = param2});
}

void MainHandler::sendMessage(std::unique_ptr<Message> message) {
    // Queued before the call is posted, or the call could run first and find nothing.
    mQueue.with([&](auto& queue) { queue.push(std::move(message)); });
    engine::scheduler().post([this] { deliverOldest(); });
}

void MainHandler::sendEmptyMessage(int what) {
    sendMessage(obtainMessage(what, 0, 0, nullptr));
}

void MainHandler::deliverOldest() {
    std::unique_ptr<Message> oldest;
    mQueue.with([&](auto& queue) {
        if (queue.empty())
            return;
        oldest = std::move(queue.front());
        queue.pop();
    });
    // Dispatched outside the queue's guard, so a handler can itself send messages.
    if (oldest)
        MessageDispatcher::getInstance()->dispatchMessage(oldest.get());
}
