/*
 * Helps tests wait for work on other threads and run what is meant for the main thread. Posted
 * tasks collect in a shared list until `runPosted` or `settle` runs them on the calling thread.
 * `becomeMainThread` must come first, as it installs the dispatcher that fills the list.
 */
#include "tests/support/Waiting.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/ThreadPool.h"

#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;
using Tasks = std::vector<std::function<void()>>;

constexpr auto kPatience = 20s;

zuviru::Guarded<Tasks>& posted() {
    static zuviru::NeverDestroyed<zuviru::Guarded<Tasks>> instance;
    return *instance;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void becomeMainThread() {
    zuviru::setMainThreadDispatcher(
        [](std::function<void()> task) { posted().with([&](Tasks& tasks) { tasks.push_back(std::move(task)); }); });
}

int runPosted() {
    // Tasks posted while these run go into the emptied list and wait for the next call.
    const Tasks tasks = posted().take();
    for (const auto& task : tasks) {
        task();
    }
    return static_cast<int>(tasks.size());
}

void settle() {
    // Posted tasks may give the pool new work, and that may post again, so a round that ran
    // nothing ends the loop.
    do {
        zuviru::ThreadPool::getInstance()->waitUntilIdle();
    } while (runPosted() > 0);
}

void onThreads(int count, const std::function<void(int)>& work) {
    std::latch start(count);
    // Declared after the latch, so the threads are joined before the latch and the captured
    // references go.
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            work(index);
        });
    }
}

} // namespace support
