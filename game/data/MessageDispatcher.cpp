/*
 * Keeps a list of receivers and passes each message to them in turn. During a dispatch, additions
 * and removals are set aside and applied after the loop, because changing the list could
 * invalidate the loop's position.
 */
#include "game/data/MessageDispatcher.h"

#include <algorithm>
#include <utility>

MessageDispatcher* MessageDispatcher::getInstance() {
    static MessageDispatcher dispatcher;
    return &dispatcher;
}

void MessageDispatcher::addDelegator(MessageDelegator* receiver) {
    if (mReadLocked)
        mPendingAdditions.push_back(receiver);
    else
        forceAddDelegator(receiver);
}

void MessageDispatcher::removeDelegator(const MessageDelegator* receiver) {
    if (mReadLocked)
        mPendingRemovals.push_back(receiver);
    else
        forceRemoveDelegator(receiver);
}

void MessageDispatcher::forceAddDelegator(MessageDelegator* receiver) {
    // A receiver added twice is kept once and gets each message once.
    if (!containsDelegator(receiver))
        mReceivers.push_back(receiver);
}

void MessageDispatcher::forceRemoveDelegator(const MessageDelegator* receiver) {
    std::erase(mReceivers, receiver);
}

bool MessageDispatcher::containsDelegator(const MessageDelegator* receiver) const {
    return std::ranges::find(mReceivers, receiver) != mReceivers.end();
}

void MessageDispatcher::dispatchMessage(Message* message) {
    mReadLocked = true;
    // A receiver whose removal is pending still gets this message, so it has to stay alive until
    // the dispatch ends.
    for (MessageDelegator* receiver : mReceivers)
        receiver->handleMessage(message);
    mReadLocked = false;

    // With removals first, a receiver that a handler both removed and added ends up registered, at
    // the end of the list.
    for (const MessageDelegator* receiver : std::exchange(mPendingRemovals, {}))
        forceRemoveDelegator(receiver);
    for (MessageDelegator* receiver : std::exchange(mPendingAdditions, {}))
        forceAddDelegator(receiver);
}
