/*
 * Steps time by hand to follow the banner rotation: when the next banner opens, what stops the
 * clock, and how a wish for a banner outlives a missing configuration. The fixture makes all loads
 * ready and the banner visible before it opens the position, so each test begins with one opened
 * banner.
 */
#include "sdk/ad/strategy/BannerStrategyCache.h"
#include "tests/sdk/ad/AdLayer.h"

namespace zuviru::ad {
namespace {

// The sids are out of order on purpose: the expected order 900, 500, 300 can then only come from
// their ecpm. The limit sets the rotation to 30 seconds.
const Config kBanners{.strategy = "banner_waterfall",
                      .sids = {"300", "900", "500"},
                      .limit = "'banner': [30]",
                      .morePositions = {"banner"}};

class Banner : public AdLayer {
protected:
    void startRotation(const Config& config = kBanners) {
        startLoaded(config);
        java::answer("ADManagerNative.isBannerVisible", "1");
        native("setAutoCheckFlag", true);
        ADManager::openAd("banner");
    }
};

TEST_F(Banner, RotatesWhileVisibleAndMovesOnAtOnceAfterAFailure) {
    startRotation();
    native("nativeOpenResult", lastOpened(), kOpenShown);
    EXPECT_THAT(newLoads(), ElementsAre("900"));
    EXPECT_TRUE(native<bool>("isBannerVisible"));

    java::answer("ADManagerNative.isBannerVisible", "0");
    // Hidden time does not count. After 40 hidden seconds, 29 visible ones are still too few, and
    // one more completes the 30.
    time.advance(40s);
    java::answer("ADManagerNative.isBannerVisible", "1");
    time.advance(29s);
    EXPECT_THAT(sent("openAd"), ElementsAre("900"));
    time.advance(1s);
    EXPECT_THAT(sent("closeAd"), ElementsAre("900"));

    // 900 is out, as its second load has no answer yet. 500 was opened by the rotation and fails
    // here, and 300 follows without any time passing.
    native("nativeOpenResult", lastOpened(), kOpenFailed);
    EXPECT_THAT(sent("openAd"), ElementsAre("900", "500", "300"));
}

TEST_F(Banner, WithNothingLoadedItTriesAgainAfterEightSeconds) {
    start(kBanners);
    java::answer("ADManagerNative.isBannerVisible", "1");
    native("setAutoCheckFlag", true);
    native("openedBanner");
    // The loads succeed only after the wish. They do not open the banner themselves; the retry
    // does.
    answerLoads();
    time.advance(7s);
    EXPECT_THAT(sent("openAd"), IsEmpty());
    time.advance(1s);
    EXPECT_THAT(sent("openAd"), ElementsAre("900"));
}

TEST_F(Banner, ALoadedBidComesFirst) {
    Config config = kBanners;
    // Its ecpm is only 1, so it is the bidding and not the price that puts it ahead of 900.
    config.sids.push_back("1bid");
    startRotation(config);
    EXPECT_THAT(sent("openAd"), ElementsAre("1bid"));
}

TEST_F(Banner, OnlyARemovalWithAFlagRestartsTheRotation) {
    startRotation();
    // With 0 the rotation counts as running and a new wish opens nothing; with 1 the next wish
    // opens a second banner.
    native("closeBanner", 0);
    native("openedBannerByPos", "banner");
    EXPECT_EQ(sent("openAd").size(), 1u);
    native("closeBanner", 1);
    native("openedBanner");
    EXPECT_EQ(sent("openAd").size(), 2u);

    ADManager::closeAd("banner");
    EXPECT_EQ(java::calls("ADManagerNative").back(), "ADManagerNative.hideBanner()");
    // Longer than the 30 second interval, so a rotation still running would have opened another
    // banner.
    time.advance(40s);
    EXPECT_EQ(sent("openAd").size(), 2u);
}

TEST_F(Banner, AWishWaitsForAConfigurationUnlessItIsCancelled) {
    startWithout();
    native("openedBanner");
    time.advance(7s);
    // Cancels the wish before a configuration with banners arrives, so the flag stays down.
    manager().closeBanner();
    manager().loadAdConfig(ADConfig::create(kBanners.json(), false, false));
    time.advance(7s);
    EXPECT_FALSE(manager().getBannerFlag());

    // This configuration has no "banner" position. The wishes made under it must survive until the
    // next one, which has.
    manager().loadAdConfig(ADConfig::create(Config{}.json(), false, false));
    native("openedBanner");
    native("openedBanner");
    time.advance(7s);
    manager().loadAdConfig(ADConfig::create(kBanners.json(), false, false));
    time.advance(3s);
    EXPECT_TRUE(manager().getBannerFlag());
}

TEST_F(Banner, ALoadThatIsNeverAnsweredHoldsItsRoundOnlyUntilItExpires) {
    start(kBanners);
    newLoads();
    // No load of the start was answered. By now they have expired, so all three placements are
    // asked for again.
    time.advance(32min);
    native("loadAllAD");
    EXPECT_THAT(newLoads(), ElementsAre("900", "500", "300"));
}

TEST_F(Banner, CanLoadAndShowInOneRequest) {
    start(kBanners);
    auto& banners = dynamic_cast<BannerStrategyCache&>(*manager().getStrategyCacheByPosition("banner"));
    {
        // The cache is itself the lock, and it is held here around loadAndShow().
        const std::lock_guard lock(banners);
        banners.loadAndShow();
    }
    EXPECT_THAT(sent("loadAndShowAD"), ElementsAre("900"));
    EXPECT_THAT(sent("loadAndShowAD", "openType"), ElementsAre("banner"));
}

} // namespace
} // namespace zuviru::ad
