/*
 * Serves the ad layer's clock readings and delayed jobs from one object, which current() picks on
 * each call: the replacement if one is set, otherwise the real one. Jobs wait on detached threads,
 * and callers get no handle to cancel or join them.
 */
#include "sdk/ad/Timekeeper.h"

#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/Time.h"

#include <atomic>
#include <thread>

namespace zuviru::ad {
namespace {

std::atomic<Timekeeper*> replacement = nullptr;

} // namespace

Timekeeper& Timekeeper::current() {
    static NeverDestroyed<Timekeeper> real;
    // Read once, so the test and the dereference see the same pointer.
    Timekeeper* replaced = replacement;
    return replaced ? *replaced : *real;
}

void Timekeeper::replace(Timekeeper& timekeeper) {
    replacement = &timekeeper;
}

std::uint64_t Timekeeper::sinceBoot() {
    return SysConfig::getInstance()->getElapsedRealtime();
}

std::int64_t Timekeeper::sinceEpoch() {
    return millisecondsSince1970();
}

std::int64_t Timekeeper::epochSeconds() {
    return sinceEpoch() / kMillisPerSecond;
}

void Timekeeper::after(std::chrono::microseconds delay, Job job) {
    runDetached([delay, job = std::move(job)] {
        std::this_thread::sleep_for(delay);
        job();
    });
}

void Timekeeper::every(std::chrono::microseconds period, Job job) {
    runDetached([period, job = std::move(job)] {
        for (;;) {
            // The wait comes first and the job's own time adds to it: a 10 s period with a 2 s job
            // starts about every 12 s.
            std::this_thread::sleep_for(period);
            job();
        }
    });
}

} // namespace zuviru::ad
