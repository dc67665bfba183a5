#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"
#include "sdk/core/NeverDestroyed.h"

#include <algorithm>

namespace engine {

bool Task::isDue() const {
    return !mStopped && (!mOwner || (mOwner->mOnStage && !mOwner->mPaused));
}

class Timers::Timer final : public Task {
public:
    Timer(Node* node, std::string key, float interval, bool repeats, Callback callback)
        : Task(node), mKey(std::move(key)), mInterval(interval), mRepeats(repeats), mCallback(std::move(callback)) {}

    [[nodiscard]] const std::string& key() const { return mKey; }

    /// Time waited under a longer interval is worth one firing at most, not a burst of them.
    void retime(float interval) {
        mInterval = interval;
        mElapsed = std::min(mElapsed, mInterval);
    }

    void advance(float seconds) override {
        if (mInterval <= 0) {
            fire(seconds);
            return;
        }
        mElapsed += seconds;
        while (isDue() && mInterval > 0 && mElapsed + kTimeTolerance >= mInterval) {
            mElapsed -= mInterval;
            fire(static_cast<float>(mInterval));
        }
    }

private:
    void fire(float seconds) {
        // Stopped first, so that the callback can use the key again.
        if (!mRepeats)
            stop();
        mCallback(seconds);
    }

    std::string mKey;
    double mInterval, mElapsed = 0;
    bool mRepeats;
    Callback mCallback;
};

void Timers::schedule(const std::string& key, float interval, Callback callback) {
    start(key, interval, true, std::move(callback));
}

void Timers::scheduleOnce(const std::string& key, float delay, Callback callback) {
    start(key, delay, false, std::move(callback));
}

void Timers::start(const std::string& key, float interval, bool repeats, Callback callback) {
    if (Timer* running = find(key)) {
        running->retime(interval);
        return;
    }
    std::erase_if(mTimers, [](const auto& timer) { return timer->isStopped(); });
    mTimers.push_back(std::make_shared<Timer>(mOwner, key, interval, repeats, std::move(callback)));
    scheduler().add(Task::Phase::Timers, mTimers.back());
}

void Timers::unschedule(const std::string& key) {
    if (Timer* timer = find(key))
        timer->stop();
}

void Timers::unscheduleAll() {
    for (const auto& timer : std::exchange(mTimers, {}))
        timer->stop();
}

Timers::Timer* Timers::find(const std::string& key) const {
    const auto found =
        std::ranges::find_if(mTimers, [&key](const auto& timer) { return !timer->isStopped() && timer->key() == key; });
    return found == mTimers.end() ? nullptr : found->get();
}

void Scheduler::add(Task::Phase phase, std::shared_ptr<Task> task) {
    mTasks[static_cast<std::size_t>(phase)].push_back(std::move(task));
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(mPostedMutex);
    mPosted.push_back(std::move(function));
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::lock_guard lock(mPostedMutex);
    return std::exchange(mPosted, {});
}

void Scheduler::advance(float seconds) {
    // What is started or posted from here on waits for the next frame.
    const auto posted = takePosted();
    std::array<std::size_t, kPhaseCount> counts{};
    std::ranges::transform(mTasks, counts.begin(), [](const auto& tasks) { return tasks.size(); });

    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        for (std::size_t i = 0; i < counts[phase]; ++i) {
            if (Task& task = *mTasks[phase][i]; task.isDue())
                task.advance(seconds);
        }
    }
    for (const auto& function : posted) {
        if (function)
            function();
    }
    for (auto& tasks : mTasks)
        std::erase_if(tasks, [](const auto& task) { return task->isStopped(); });
}

void Scheduler::clear() {
    mTimers.unscheduleAll();
    takePosted();
    std::exchange(mTasks, {});
}

Scheduler& scheduler() {
    static zuviru::NeverDestroyed<Scheduler> instance;
    return *instance;
}

} // namespace engine
