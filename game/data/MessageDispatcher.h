#pragma once

#include <cstdint>
#include <list>
#include <vector>

/// A numbered message from any thread to the receivers on the engine thread.
struct Message {
    int mWhat = 0;
    void* mObj = nullptr; ///< A payload that the message does not own.
    int mParam1 = 0;
    std::int64_t mParam2 = 0;
};

/// A receiver of messages.
class MessageDelegator {
public:
    virtual void handleMessage(Message* message) = 0;

protected:
    ~MessageDelegator() = default;
};

/// Hands each message to every receiver, in the order in which they registered. For the engine thread only.
class MessageDispatcher {
public:
    static MessageDispatcher* getInstance();

    // While a message is being dispatched these two wait for its end, when removals come first.
    void addDelegator(MessageDelegator* receiver);
    void removeDelegator(const MessageDelegator* receiver);

    // The same at once, and so not for use in a handler.
    void forceAddDelegator(MessageDelegator* receiver);
    void forceRemoveDelegator(const MessageDelegator* receiver);

    [[nodiscard]] bool containsDelegator(const MessageDelegator* receiver) const;
    [[nodiscard]] bool isReadLocked() const { return mReadLocked; }

    void dispatchMessage(Message* message);

    /// There is nothing to free: the dispatcher does not own its receivers.
    void purge() {}

private:
    std::list<MessageDelegator*> mReceivers;
    std::vector<MessageDelegator*> mPendingAdditions;
    std::vector<const MessageDelegator*> mPendingRemovals;
    bool mReadLocked = false;
};
