#include "sdk/core/ThreadPool.h"

#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"

#include <thread>

namespace zuviru {
namespace {

void runGuarded(const std::function<void()>& job) {
    try {
        job();
    } catch (...) {
        logCurrentException("A background job");
    }
}

} // namespace

ThreadPool* ThreadPool::getInstance() {
    static NeverDestroyed<ThreadPool> instance;
    return instance.get();
}

ThreadPool::ThreadPool() {
    for (int worker = 0; worker < kWorkerCount; ++worker) {
        std::thread(&ThreadPool::work, this).detach();
    }
}

void ThreadPool::addTask(std::function<void()> job) {
    std::unique_lock lock(mMutex);
    mJobs.push_back(std::move(job));
    const int pending = ++mPending;
    lock.unlock();
    mJobAdded.notify_one();
    logPrint("ThreadPool total %d, task %d", kWorkerCount, pending);
}

void ThreadPool::waitUntilIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mPending == 0; });
}

std::function<void()> ThreadPool::nextJob() {
    std::unique_lock lock(mMutex);
    mJobAdded.wait(lock, [this] { return !mJobs.empty(); });
    std::function<void()> job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

void ThreadPool::work() {
    while (true) {
        runGuarded(nextJob());
        const std::lock_guard lock(mMutex);
        if (--mPending == 0) {
            mIdle.notify_all();
        }
    }
}

void runDetached(std::function<void()> job) {
    std::thread(runGuarded, std::move(job)).detach();
}

} // namespace zuviru
