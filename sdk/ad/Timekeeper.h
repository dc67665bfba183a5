#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zuviru::ad {

/// The ad layer's clocks and background threads. It neither tells the time nor waits in any other way, so a test that
/// replaces this one object can step through hours.
class Timekeeper {
public:
    using Job = std::function<void()>;

    virtual ~Timekeeper() = default;

    static Timekeeper& current();
    /// The replacement has to outlive the ad layer's use of it.
    static void replace(Timekeeper& timekeeper);

    /// Milliseconds since the device booted. This asks Java, so code under the lock reads `ADLock::now` instead.
    [[nodiscard]] virtual std::uint64_t sinceBoot();
    /// Milliseconds since 1970.
    [[nodiscard]] virtual std::int64_t sinceEpoch();
    [[nodiscard]] std::int64_t epochSeconds();

    /// Runs the job once, on a thread of its own.
    virtual void after(std::chrono::microseconds delay, Job job);
    /// Runs the job at the end of every period, on one thread that never ends.
    virtual void every(std::chrono::microseconds period, Job job);
};

inline constexpr std::int64_t kMillisPerSecond = 1000;
inline constexpr std::int64_t kMillisPerMinute = 60 * kMillisPerSecond;

} // namespace zuviru::ad
