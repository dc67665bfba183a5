#pragma once

#include "sdk/ad/Timekeeper.h"

#include <map>

namespace support {

/// The ad layer's clocks and background threads, stopped. Its jobs run on the test's thread, when the test says so.
class SteppedTime final : public zuviru::ad::Timekeeper {
public:
    /// Takes the place of the real time for the rest of the process.
    SteppedTime() { replace(*this); }

    /// Moves the clocks on, and runs each job as it falls due; with no time, those that are due now.
    void advance(std::chrono::microseconds time = {});

    std::uint64_t sinceBoot() override;
    std::int64_t sinceEpoch() override;
    void after(std::chrono::microseconds delay, Job job) override;
    void every(std::chrono::microseconds period, Job job) override;

private:
    std::chrono::microseconds mElapsed{};
    std::multimap<std::chrono::microseconds, Job> mJobs;
};

} // namespace support
