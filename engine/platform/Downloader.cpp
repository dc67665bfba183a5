#include "engine/platform/Downloader.h"

#include "engine/scene/Scheduler.h"
#include "sdk/core/Http.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/ThreadPool.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

/// Keeps a long list of pictures from a slow server from taking all of the SDK's workers. Engine thread only.
class DownloadQueue {
public:
    struct Request {
        std::string address;
        std::function<void(std::optional<std::string>)> done;
        std::size_t byteLimit;
    };

    void add(Request request) {
        mWaiting.push_back(std::move(request));
        startNext();
    }

private:
    static constexpr int kMostAtOnce = 4;

    void startNext() {
        if (mRunning == kMostAtOnce || mWaiting.empty())
            return;
        ++mRunning;
        zuviru::ThreadPool::getInstance()->addTask(
            [this, request = std::move(mWaiting.front())]() mutable { fetch(request); });
        mWaiting.pop_front();
    }

    /// On a worker. The callback is handed back whole, so that what it holds is let go on the engine thread.
    void fetch(Request& request) {
        auto reply = zuviru::http::getSync(request.address, {.maxReplySize = request.byteLimit});
        auto body = reply.status == zuviru::http::kOk ? std::optional(std::move(reply.body)) : std::nullopt;
        scheduler().post([this, done = std::exchange(request.done, nullptr), body = std::move(body)]() mutable {
            --mRunning;
            startNext();
            done(std::move(body));
        });
    }

    std::deque<Request> mWaiting;
    int mRunning = 0;
};

} // namespace

void download(const std::string& address, std::function<void(std::optional<std::string>)> done, std::size_t byteLimit) {
    static zuviru::NeverDestroyed<DownloadQueue> queue;
    queue->add({address, std::move(done), byteLimit});
}

} // namespace engine
