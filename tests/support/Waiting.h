// For tests whose work happens on other threads.
#pragma once

#include <functional>

namespace support {

/// Returns true as soon as the condition holds, and false when it still does not after 20 s.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Makes this thread the SDK's main thread, for tests without the engine. What other threads post to it waits for
/// `runPosted`.
void becomeMainThread();

/// Runs what has been posted, and says how many tasks that was.
int runPosted();

/// Lets the thread pool finish and runs what it posted, until neither has anything left to do.
void settle();

/// Runs the work on that many threads at once, each with its own index, and waits for them all.
void onThreads(int count, const std::function<void(int)>& work);

} // namespace support
