// The packaged configuration at work: on the desktop's Java layer with real threads, and on the tests' own platform.

#include "sdk/core/FileUtils.h"
#include "tests/sdk/ad/AdLayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Waiting.h"
#include "tests/support/ad/FakeAds.h"

#include <thread>

namespace zuviru::ad {
namespace {

using support::eventually;

const Texts kVideoPositions = {"level_fail_mfzs", "home_mfzs", "rotary_mfzs", "level_win_mfzs", "dj_mfzs"};

void mountPackage() {
    ASSERT_EQ(FileUtils::getInstance()->addZpkFile("001.zpk"), FileUtils::kMounted);
}

// Runs the ad layer with real threads, so nothing can be expected at a fixed moment and each test
// polls with eventually(). The test's thread takes the part of the main thread and has to run the
// posted work itself.
class DesktopAds : public testing::Test {
protected:
    void SetUp() override {
        mountPackage();
        support::startJvm(support::JavaSide::Desktop);
        support::becomeMainThread();
        ADManager::init();
        ASSERT_TRUE(eventually([] { return ADManager::isAdReady("home_mfzs"); }));
    }

    void open(const std::string& position) {
        ADManager::openAd(position, [this](ADCache*, int result) { results.push_back(result); });
    }

    // Waits for the ad to be closed as well as for the result, so that the next open does not meet
    // the previous ad.
    bool awaitResults(std::size_t count) {
        return eventually([&] {
            support::runPosted();
            return results.size() >= count && !ADManager::isAdOpened();
        });
    }

    std::vector<int> results;
};

TEST_F(DesktopAds, AVideoShowsItsCardAndPaysUnlessItIsClosedEarly) {
    const support::LogCapture log;
    open("level_fail_mfzs");
    // The close has to wait for the card; sooner, there would be no playing video to cut short.
    ASSERT_TRUE(eventually([&] { return log.mentions("Card: Video break"); }));
    ADManager::closeAd("level_fail_mfzs");
    ASSERT_TRUE(awaitResults(1));

    ASSERT_TRUE(eventually([] { return ADManager::isAdReady("rotary_mfzs"); }));
    open("rotary_mfzs");
    ASSERT_TRUE(awaitResults(2));
    // The first video was closed early and does not pay; the second ran to its end.
    EXPECT_THAT(results, ElementsAre(kOpenFailed, kOpenShown));
    EXPECT_TRUE(ADManager::isAdReady("rotary_mfzs"));
    EXPECT_TRUE(log.mentions("Tracking: event [ad_video_mediation_loaded"));
}

TEST_F(DesktopAds, ABannerIsVisibleFromItsShowingUntilItsHiding) {
    EXPECT_FALSE(manager().isBannerVisible());
    manager().showBanner();
    EXPECT_TRUE(manager().isBannerVisible());
    manager().hideBanner();
    EXPECT_FALSE(manager().isBannerVisible());
}

// Runs seven jobs on a thread each, 100 rounds apiece, with no order between them. What they do
// along the way is hardly checked; the point is that nothing hangs or crashes and that the layer
// can still load afterwards.
TEST_F(DesktopAds, KeepsLoadingAfterOpensTicksAndSwapsFromManyThreads) {
    // Changes the strategy with each round and goes through the load models 0 to 3, so caches are
    // replaced while other threads use them. "spot" is in each of these configurations.
    const auto swap = [](int round) {
        const Config config{.strategy = round % 2 ? "plaque_waterfall" : "banner_waterfall",
                            .sids = {"900", "500", "100", "0bid"},
                            .settings = "'floor': 1, 'ltInterval': 1, 'loadmodel': " + intToString(round % 4),
                            .limit = "'banner': [1]",
                            .morePositions = {"banner", "auto_cp1"}};
        manager().loadAdConfig(ADConfig::create(config.json(), false, false));
    };
    const std::function<void(int)> jobs[] = {
        swap,
        [](int) { manager().tick(); },
        [](int) { ADManager::openAd("spot", [](ADCache* cache, int) { EXPECT_NE(cache->toString(), ""); }); },
        [](int) { ADManager::closeAd("spot"); },
        [](int) { ADManager::setAdStatusChangedCallback([](ADCache* cache) { EXPECT_GT(cache->getStatus(), 0); }); },
        [](int) { manager().getCacheStr("spot", 0, 0, 0, 0, 0); },
        [](int round) { manager().setActiveStatus(round % 2); },
    };
    {
        // The end of this block joins the threads. They hold references into jobs, which outlives
        // them.
        std::vector<std::jthread> threads;
        for (const auto& job : jobs) {
            threads.emplace_back([&job] {
                for (int round = 0; round < 100; ++round) {
                    job(round);
                    std::this_thread::yield();
                }
            });
        }
    }
    // The swaps ran on one thread, so the configuration in force is that of round 99:
    // "plaque_waterfall" with load model 3. Loads are asked for anew with each poll until one is
    // ready.
    EXPECT_TRUE(eventually([] {
        support::runPosted();
        manager().loadAllAD();
        return ADManager::isAdReady("spot");
    }));
}

TEST(PackagedAds, EveryVideoPositionPaysAgainAndAgain) {
    mountPackage();
    // The fake platform takes the place of a Java side, so it is installed before init(). It plays
    // and ends videos on request, and this test needs no waiting.
    support::FakeAds& ads = support::FakeAds::install();
    ADManager::init();
    int rewards = 0;
    for (int round = 0; round < 4; ++round) {
        for (const std::string& position : kVideoPositions) {
            // Ready again straight after the previous video, even when that one was closed early.
            ASSERT_TRUE(ADManager::isAdReady(position)) << position;
            ADManager::openAd(position, [&](ADCache*, int result) { rewards += result == kOpenShown; });
            EXPECT_EQ(ads.playingVideo(), position);
            round == 1 ? ads.closeVideoEarly() : ads.finishVideo();
        }
    }
    // Four rounds of five positions make 20 videos. The five of round 1 are closed early and pay
    // nothing, which leaves 15.
    EXPECT_EQ(rewards, 15);
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), -1);

    // Readiness follows the platform both ways, without a new start.
    ads.setVideosAvailable(false);
    EXPECT_FALSE(ADManager::isAdReady("home_mfzs"));
    ads.setVideosAvailable(true);
    EXPECT_TRUE(ADManager::isAdReady("home_mfzs"));
}

} // namespace
} // namespace zuviru::ad
