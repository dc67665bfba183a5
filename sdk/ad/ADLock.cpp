/*
 * Builds a lock that one thread can take repeatedly from a plain mutex and a count per thread. The
 * outermost acquire locks and stamps the time; the matching release unlocks and then runs the
 * deferred calls.
 */
#include "sdk/ad/ADLock.h"

#include "sdk/ad/Timekeeper.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/NeverDestroyed.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace zuviru::ad {
namespace {

struct Shared {
    std::mutex mutex;
    // Atomic because acquire reads it before it holds the mutex.
    std::atomic<bool> clockStarted = false;
    std::uint64_t now = 0;
    std::vector<std::function<void()>> deferred;
};

Shared& shared() {
    static NeverDestroyed<Shared> state;
    return *state;
}

thread_local int depth = 0;

} // namespace

void ADLock::acquire() {
    if (depth == 0) {
        Shared& state = shared();
        const std::uint64_t time = state.clockStarted ? Timekeeper::current().sinceBoot() : 0;
        state.mutex.lock();
        // A thread that read the clock later may have won the lock first.
        state.now = std::max(state.now, time);
    }
    ++depth;
}

void ADLock::release() {
    if (--depth > 0) {
        return;
    }
    // The list is taken while still locked and run after unlocking, so a call may take the lock
    // again or defer more.
    const auto calls = std::exchange(shared().deferred, {});
    shared().mutex.unlock();
    for (const auto& call : calls) {
        call();
    }
}

void ADLock::defer(std::function<void()> call) {
    if (depth == 0) {
        call();
    } else {
        shared().deferred.push_back(std::move(call));
    }
}

void ADLock::deferToMainThread(std::function<void()> task) {
    defer([task = std::move(task)] { runOnMainThread(task); });
}

void ADLock::startClock() {
    shared().clockStarted = true;
}

std::uint64_t ADLock::now() {
    return locked([] { return shared().now; });
}

std::int64_t ADLock::since(std::uint64_t moment) {
    // A later moment gives a negative result: 5 - 8 wraps round and converts to -3.
    return static_cast<std::int64_t>(now() - moment);
}

} // namespace zuviru::ad
