// Where work that may block is done. An exception that leaves a job is logged and goes no further.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace zuviru {

/// The process-wide pool of workers. Jobs start in order of arrival.
class ThreadPool {
public:
    static constexpr int kWorkerCount = 10;

    static ThreadPool* getInstance();

    void addTask(std::function<void()> job);

    /// Blocks until no job is queued or running. Not to be called from a job.
    void waitUntilIdle();

private:
    template <typename>
    friend class NeverDestroyed;

    ThreadPool();
    [[noreturn]] void work();
    std::function<void()> nextJob();

    std::mutex mMutex;
    std::condition_variable mJobAdded;
    std::condition_variable mIdle;
    std::deque<std::function<void()>> mJobs;
    int mPending = 0; ///< Jobs queued or running.
};

/// Runs the job on a detached thread of its own.
void runDetached(std::function<void()> job);

} // namespace zuviru
