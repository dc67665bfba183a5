/*
 * Holds time still and runs queued jobs on the caller's thread: both scheduling calls file a job
 * under its due time, and advancing takes the jobs out in that order.
 */
#include "tests/support/ad/SteppedTime.h"

namespace support {
namespace {

constexpr std::uint64_t kBootMillis = 5'000;
constexpr std::int64_t kEpochMillis = 1'800'000'000'000;

} // namespace

void SteppedTime::advance(std::chrono::microseconds time) {
    const auto end = mElapsed + time;
    while (!mJobs.empty() && mJobs.begin()->first <= end) {
        const auto due = mJobs.extract(mJobs.begin());
        // The clock stands at the job's own due time while it runs, so a 10 ms repeat under a 25
        // ms advance runs at 10 and at 20.
        mElapsed = due.key();
        due.mapped()();
    }
    mElapsed = end;
}

std::uint64_t SteppedTime::sinceBoot() {
    return kBootMillis + mElapsed / std::chrono::milliseconds(1);
}

std::int64_t SteppedTime::sinceEpoch() {
    return kEpochMillis + mElapsed / std::chrono::milliseconds(1);
}

void SteppedTime::after(std::chrono::microseconds delay, Job job) {
    mJobs.emplace(mElapsed + delay, std::move(job));
}

void SteppedTime::every(std::chrono::microseconds period, Job job) {
    after(period, [this, period, job] {
        job();
        every(period, job);
    });
}

} // namespace support
