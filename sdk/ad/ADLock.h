#pragma once

#include <cstdint>
#include <functional>

namespace zuviru::ad {

/// Holds the one recursive lock over all ad state, for a scope.
///
/// Nothing slow or foreign runs under it. Calls to Java, analytics and the game, and saves, are handed to `defer`, and
/// the thread makes them in order once it has let go. A call whose answer is needed is made before locking.
class ADLock {
public:
    ADLock() { acquire(); }
    ~ADLock() { release(); }
    ADLock(const ADLock&) = delete;
    ADLock& operator=(const ADLock&) = delete;

    static void acquire();
    static void release();

    /// Makes the call as soon as this thread does not hold the lock, which may be at once.
    static void defer(std::function<void()> call);
    /// Defers handing the task to the main thread.
    static void deferToMainThread(std::function<void()> task);

    /// From here on the time is read on the way into the lock. Until then the ad layer leaves Java alone.
    static void startClock();
    /// Milliseconds since boot when the lock was taken. Never runs backwards from one holder to the next.
    [[nodiscard]] static std::uint64_t now();
    /// Milliseconds from an earlier `now` to this one.
    [[nodiscard]] static std::int64_t since(std::uint64_t moment);
};

/// The value of `read()`, taken under the lock.
template <typename Read>
auto locked(Read read) {
    const ADLock lock;
    return read();
}

} // namespace zuviru::ad
