#include "sdk/core/MainThread.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/NeverDestroyed.h"

#include <thread>

namespace zuviru {
namespace {

struct MainThread {
    MainThreadDispatcher dispatcher;
    std::thread::id id;
};

Guarded<MainThread>& mainThread() {
    static NeverDestroyed<Guarded<MainThread>> instance;
    return *instance;
}

} // namespace

void setMainThreadDispatcher(MainThreadDispatcher dispatcher) {
    mainThread().set({std::move(dispatcher), std::this_thread::get_id()});
}

void runOnMainThread(std::function<void()> task) {
    const MainThread target = mainThread().get();
    if (target.dispatcher && target.id != std::this_thread::get_id()) {
        target.dispatcher(std::move(task));
    } else {
        task();
    }
}

} // namespace zuviru
