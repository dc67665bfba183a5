/*
 * Plays the platform's part for the ad manager, with loads and videos that end as the test
 * decides. The manager's load and open calls put caches into lists and report back through
 * `ADLock::defer`; the test then ends the video at the front of the queue, or makes videos
 * unavailable.
 */
#include "tests/support/ad/FakeAds.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/NeverDestroyed.h"
#include "tests/support/ad/SteppedTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace support {
namespace {

using namespace zuviru::ad;

class FakePlatform final : public ADManagerImpl, public FakeAds {
public:
    FakePlatform() { ADManagerImpl::install(*this); }

    void init() override {
        // The manager seeds `rand` with the time; the draws that follow should depend on the test's seed instead.
        const auto seed = static_cast<unsigned>(std::rand());
        // The seed is drawn before `startOnce`, which reseeds. On later calls there is no start,
        // and just that one draw is used up.
        if (startOnce()) {
            std::srand(seed);
            initConfig();
        }
    }

    std::string playingVideo() const override { return mPlaying.empty() ? "" : mPlaying.front()->getPositionName(); }
    void finishVideo() override { endVideo(kOpenShown); }
    void closeVideoEarly() override { endVideo(kOpenFailed); }

    void setVideosAvailable(bool available) override {
        mAvailable = available;
        if (available) {
            loadAllAD();
            return;
        }
        // The list is emptied before the loop, so a load that a failure sets off goes into the new
        // list and does not disturb the iteration.
        for (const CachePtr& cache : std::exchange(mLoaded, {})) {
            cache->setStatusLoadFail();
        }
    }

    void loadAdOnPlatform(ADCache* cache) override {
        // The shared pointer keeps the cache alive until the deferred step. That step reads
        // `mAvailable` when it runs, so a change made after the request still decides the result.
        mLoaded.push_back(cache->shared_from_this());
        ADLock::defer(
            [this, loaded = mLoaded.back()] { loaded->setStatus(mAvailable ? kStatusReady : kStatusLoadFailed); });
    }

    void openAdOnPlatform(ADCache* cache) override {
        // Queued at once, so `playingVideo` can name the video before its opened status is
        // reported.
        mPlaying.push_back(cache->shared_from_this());
        ADLock::defer([opened = mPlaying.back()] { opened->setStatusOpened(); });
    }

    void closeAdOnPlatform(ADCache* cache) override {
        std::erase(mPlaying, cache->shared_from_this());
        ADLock::defer([closed = cache->shared_from_this()] { closed->openResult(kOpenFailed); });
    }

    void closeAllBanner() override {}
    bool loadAdSourceOnPlatform(ADSource*) override { return true; }
    ScreenSize getScreenSize() override { return {640, 1136}; }
    std::string getSupportAgents() override { return {}; }

private:
    void endVideo(OpenResult result) {
        // On failure this returns from the function, so `front` is never called on an empty queue.
        ASSERT_FALSE(mPlaying.empty()) << "No video is playing";
        const CachePtr video = mPlaying.front();
        // Removed before the reports below, so whatever they set off no longer finds this video
        // playing. The result goes out before the closing.
        mPlaying.pop_front();
        video->openResult(result);
        video->setStatusClosed();
    }

    SteppedTime mTime; ///< Never advanced, so the ad layer starts no thread.
    bool mAvailable = true;
    Caches mLoaded;
    std::deque<CachePtr> mPlaying;
};

} // namespace

// The first call creates the platform, whose constructor installs it in the manager; later calls
// return the same object with its state.
FakeAds& FakeAds::install() {
    static zuviru::NeverDestroyed<FakePlatform> platform;
    return *platform;
}

} // namespace support
