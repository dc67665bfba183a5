#pragma once

#include "engine/actions/Action.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Work that the scheduler moves on in every frame, until it is over or stopped.
class Task {
public:
    /// The order within a frame.
    enum class Phase { Actions, Updates, Timers };

    /// A task waits while its owner, if it has one, is off the stage or paused.
    explicit Task(Node* owner) : mOwner(owner) {}
    virtual ~Task() = default;

    void stop() { mStopped = true; }
    [[nodiscard]] const bool& isStopped() const { return mStopped; }
    [[nodiscard]] bool isDue() const;

    virtual void advance(float seconds) = 0;

protected:
    [[nodiscard]] Node* owner() const { return mOwner; }

private:
    Node* mOwner;
    bool mStopped = false;
};

/// Timers by key, belonging to a node or to nobody. A timer first fires one interval after it is scheduled.
/// Scheduling a key that is running gives that timer the new interval and keeps its callback.
class Timers {
public:
    /// Is told the seconds since it last fired.
    using Callback = std::function<void(float seconds)>;

    explicit Timers(Node* owner = nullptr) : mOwner(owner) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    /// An interval of 0 fires in every frame.
    void schedule(const std::string& key, float interval, Callback callback);
    void scheduleOnce(const std::string& key, float delay, Callback callback);
    void unschedule(const std::string& key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const std::string& key) const { return find(key) != nullptr; }

private:
    class Timer;

    void start(const std::string& key, float interval, bool repeats, Callback callback);
    [[nodiscard]] Timer* find(const std::string& key) const;

    Node* mOwner;
    std::vector<std::shared_ptr<Timer>> mTimers;
};

/// The engine thread's clock: runs actions, updates and timers in the order in which they were started.
class Scheduler {
public:
    /// The task first runs in the next frame.
    void add(Task::Phase phase, std::shared_ptr<Task> task);

    /// Runs a function on the engine thread in the next frame, first in, first out. Callable from any thread.
    void post(std::function<void()> function);

    /// Timers that outlast every scene.
    [[nodiscard]] Timers& timers() { return mTimers; }

    void advance(float seconds);
    /// Drops every task and every posted function.
    void clear();

private:
    static constexpr std::size_t kPhaseCount = 3;

    std::vector<std::function<void()>> takePosted();

    std::array<std::vector<std::shared_ptr<Task>>, kPhaseCount> mTasks;
    std::mutex mPostedMutex;
    std::vector<std::function<void()>> mPosted;
    Timers mTimers;
};

[[nodiscard]] Scheduler& scheduler();

/// Clocks add up rounding errors, so a moment counts as reached this little before it.
inline constexpr float kTimeTolerance = 1e-5f;

} // namespace engine
