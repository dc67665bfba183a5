// The one way in which the SDK hands work to the engine thread.
#pragma once

#include <functional>

namespace zuviru {

/// Receives a task from any thread, and must run it later on the engine thread, in order of arrival.
using MainThreadDispatcher = std::function<void(std::function<void()>)>;

/// Installs the dispatcher, and records the calling thread as the main thread.
void setMainThreadDispatcher(MainThreadDispatcher dispatcher);

/// Runs the task at once on the main thread or while there is no dispatcher; otherwise hands it to the dispatcher.
void runOnMainThread(std::function<void()> task);

} // namespace zuviru
