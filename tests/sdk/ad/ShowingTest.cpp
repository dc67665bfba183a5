// Opening and closing, the limits, and who hears of it.

#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Json.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Time.h"
#include "tests/sdk/ad/AdLayer.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"

#include <thread>

namespace zuviru::ad {
namespace {

using Showing = AdLayer;
using Event = AdPositionListenerEvent;

std::string stored(const std::string& key) {
    return Preferences(support::dataFolder() + "ZuviruPrefs.xml").getValue<std::string>(key, "missing");
}

TEST_F(Showing, AnOpenThatCannotStartSaysWhy) {
    EXPECT_EQ(open(), kOpenNoConfig);
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 0);
    start({.limit = "'video': [-1, -1, 5]", .position = "'rate': 0", .morePositions = {"always", "splash"}});
    EXPECT_EQ(open("nowhere"), kOpenUnknownPosition);
    EXPECT_EQ(open("spot"), kOpenRateNotDrawn);
    EXPECT_EQ(open("always"), kOpenTypeLimited);
    time.advance(5s);
    EXPECT_EQ(open("always"), kOpenNothingReady);
    EXPECT_EQ(open("splash"), -1) << "A splash never hears of a failure";
    EXPECT_THAT(sent("openAd"), IsEmpty());
}

TEST_F(Showing, ResultsAndListenerEventsWaitForTheMainThread) {
    support::becomeMainThread();
    startLoaded();
    Texts heard;
    std::vector<int> statuses;
    ADManager::setAdStatusChangedCallback([&](ADCache* cache) { statuses.push_back(cache->getStatus()); });
    ADManager::addAdPositionListener("spot", [&](Event event) { heard.push_back("event " + intToString(int(event))); });
    ADManager::addAdPositionListener("spot", [&](Event) { heard.push_back("second listener"); });
    ADManager::setAddGameCoinCallback([&](ADCache* cache, int, int, std::string text) {
        heard.push_back(text + (cache ? " with a cache" : " alone"));
    });
    ADManager::openAd("spot", [&](ADCache*, int result) { heard.push_back("result " + intToString(result)); });
    EXPECT_TRUE(ADManager::isAdOpened());

    std::thread([] {
        native("nativeOnAdClicked", lastOpened());
        finishAd();
        native("nativeAddGameCoin", 999, 1, 2, "coins");
    }).join();
    EXPECT_THAT(statuses, ElementsAre(3, 3, 5, 1, 6, 8));
    EXPECT_THAT(heard, IsEmpty());
    support::runPosted();
    EXPECT_THAT(heard, ElementsAre("event 2", "event 0", "result 0", "event 1", "coins alone"));
    EXPECT_FALSE(ADManager::isAdOpened());
}

TEST_F(Showing, ACallbackMayOpenItsPositionAgain) {
    startLoaded();
    std::vector<int> results;
    ADManager::openAd("spot", [&](ADCache*, int first) {
        results.push_back(first);
        ADManager::openAd("spot", [&](ADCache*, int second) { results.push_back(second); });
    });
    native("nativeOpenResult", lastOpened(), kOpenFailed);
    finishAd();
    EXPECT_THAT(results, ElementsAre(kOpenFailed, kOpenShown));
}

TEST_F(Showing, DescribesTheAdToJavaAndClosesItOnce) {
    startLoaded({.position = "'extraparam': {'xdelay': 4, 'subStyle': '7'}"});
    native("openAD5", "spot", 30, 40, 10, 20);
    const std::string json = java::argumentsOf("ADManagerNative.openAd").at(0).at(0);
    EXPECT_THAT(keysOf(json),
                ElementsAre("id", "sessionId", "trade_id", "desc", "agent", "type", "code", "sid", "ecpm", "bidding",
                            "videoTitle", "lockStatus", "status", "positionName", "strategyName", "strategyType",
                            "openType", "xdelay", "height", "limitSize", "openParam", "subStyle", "width", "x", "y"));
    EXPECT_THAT(jsonToMap(json), testing::IsSupersetOf(StringMap{{"status", "5"},
                                                                 {"code", "code900"},
                                                                 {"xdelay", "4"},
                                                                 {"subStyle", "7"},
                                                                 {"width", "30"},
                                                                 {"height", "40"},
                                                                 {"x", "10"},
                                                                 {"y", "20"}}));

    const CachePtr cache = manager().getADCacheByID(lastOpened());
    cache->setSDKEcpm("88");
    EXPECT_EQ(jsonToMap(cache->toLogString()).at("ecpm"), "88");
    EXPECT_FALSE(jsonToMap(cache->toLogString()).contains("code"));
    EXPECT_EQ(keysOf(cache->toString(1, 2, 3, 4, 0)).back(), "xdelay");

    ADManager::closeAd("spot");
    ADManager::closeAd("spot");
    EXPECT_THAT(sent("closeAd", "status"), ElementsAre("7"));
}

TEST_F(Showing, ALockedAdIsPassedOver) {
    startLoaded();
    native("nativeLockStatusChange", idOf("900"), 1);
    open();
    EXPECT_THAT(sent("openAd"), ElementsAre("500"));
}

TEST_F(Showing, ATypeHasAnIntervalAndADailyMaximumThatOnlyShownAdsUseUp) {
    startLoaded({.limit = "'video': [30, 2]"});
    open();
    native("nativeOpenResult", lastOpened(), kOpenFailed);
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 2);

    time.advance(30s);
    show();
    time.advance(29s);
    EXPECT_TRUE(native<bool>("isADLimit", "spot"));
    time.advance(1s);
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    show();
    time.advance(30s);
    EXPECT_FALSE(ADManager::isAdReady("spot"));
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 0);
    EXPECT_EQ(parseJson(stored("ad_datas")).get<int>("adShowNums.video"), 2);
}

TEST_F(Showing, TheCommonIntervalHoldsBackOnlyTypesWithoutTheirOwn) {
    start({.limit = "'adInterval': 60, 'video': [5]"});
    ADData& data = *ADData::getInstance();
    data.showAD("net", "video");
    time.advance(10s);
    EXPECT_TRUE(data.isLimited("plaque"));
    for (const char* type : {"video", "splash", "banner", "msg"}) {
        EXPECT_FALSE(data.isLimited(type)) << type;
    }
}

TEST_F(Showing, CountsOfTheSameDayAreRestored) {
    Preferences::getInstance()->setValue("ADPrevDay", todayString());
    Preferences::getInstance()->setValue("ad_datas", withQuotes(R"({'adShowNums': {'video': '3', 'splash': '1'},
        'addata': [{'video': '9'}, {'name': 'net', 'video': '3', 'natVideo': '1'}]})"));
    start({.limit = "'video': [-1, 5]"});
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 2);
    EXPECT_TRUE(ADData::getInstance()->isReportLimited("net", "video", 3));
    EXPECT_FALSE(ADData::getInstance()->isReportLimited("net", "natVideo", 1));
}

TEST_F(Showing, AnUnreadableCountKeepsTheCountsReadBeforeIt) {
    Preferences::getInstance()->setValue("ADPrevDay", todayString());
    Preferences::getInstance()->setValue("ad_datas", withQuotes("{'adShowNums': {'video': '3', 'plaque': 'x'}}"));
    start({.limit = "'video': [-1, 5]"});
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 2);
}

TEST_F(Showing, ANewDayClearsTheCountersButNotTheTimePlayed) {
    Preferences& preferences = *Preferences::getInstance();
    preferences.setValue("ADPrevDay", "20200101");
    preferences.setValue("ad_datas", withQuotes("{'adShowNums': {'video': '5'}}"));
    preferences.setValue("TotalSeconds", 359'999);
    preferences.setValue("video_waterfall900clickNum", 4);
    startLoaded({.settings = "'showmax': 9", .limit = "'video': [-1, 5]"});
    EXPECT_EQ(ADManager::getVideoLimitOpenNum(), 5);
    EXPECT_EQ(stored("video_waterfall900clickNum"), "0");
    time.advance(3s);
    EXPECT_EQ(stored("TotalSeconds"), "360000");

    show();
    EXPECT_EQ(stored("video_waterfallshowNum"), "1");
    preferences.setValue("every_day_first_launch_time", "20200101");
    show();
    EXPECT_EQ(stored("video_waterfallshowNum"), "0");
    EXPECT_EQ(stored("every_day_first_launch_time"), todayString());
}

TEST_F(Showing, AStrategyHasADelayAnIntervalAndAShowMaximumTestedForEquality) {
    startLoaded({.settings = "'loadmodel': 3, 'delay': 60, 'interval': 30, 'showmax': 2"});
    EXPECT_FALSE(ADManager::isAdReady("spot"));
    time.advance(60s);
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    show();
    EXPECT_FALSE(ADManager::isAdReady("spot"));
    time.advance(30s);
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    show();
    time.advance(30s);
    EXPECT_FALSE(ADManager::isAdReady("spot"));
    Preferences::getInstance()->setValue("video_waterfallshowNum", 3);
    EXPECT_TRUE(ADManager::isAdReady("spot"));
}

TEST_F(Showing, ClicksRuleOutAPlacementAndThenTheStrategy) {
    startLoaded({.settings = "'clicklimit': 2, 'clickmax': 2"});
    open();
    native("nativeOnAdClicked", lastOpened());
    native("nativeOnAdClicked", lastOpened());
    EXPECT_EQ(stored("video_waterfallclickNum"), "1");
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    report("900", kStatusLoadFailed);
    newLoads();

    open();
    EXPECT_THAT(newLoads(), testing::Each("500"));
    answerLoads();
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    native("nativeOnAdClicked", lastOpened());
    EXPECT_FALSE(ADManager::isAdReady("spot"));
}

TEST_F(Showing, APositionWaitsAfterTheFirstLaunchAndKeepsToItsLevels) {
    support::writeDataFile("launch_time.txt", int64ToString(time.sinceEpoch()));
    startLoaded({.position = "'extraparam': {'delaySecond': 10, 'startLv': 3, 'lvInterval': 2, 'endLv': 7}"});
    EXPECT_FALSE(ADManager::isAdReady("spot"));
    time.advance(10s);
    std::vector<int> levels;
    for (int level = -1; level < 12; ++level) {
        if (native<bool>("isAdBeOpenInLevel", "spot", level)) {
            levels.push_back(level);
        }
    }
    EXPECT_THAT(levels, ElementsAre(-1, 3, 5, 7));
}

TEST_F(Showing, ComingBackOpensTheAwakenAdUnlessTheGameTakesOver) {
    startLoaded({.morePositions = {"game_awaken"}});
    native("nativeGameAwaken");
    int calls = 0;
    ADManager::setAwakenCallback([&] { ++calls; });
    native("nativeGameAwaken");
    EXPECT_EQ(calls, 0) << "An ad is open";
    finishAd();
    native("nativeGameAwaken");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(sent("openAd", "positionName"), ElementsAre("game_awaken"));
}

TEST_F(Showing, AnAutomaticPositionOpensOnItsTimerUnlessAnAdIsOpen) {
    startLoaded({.position = "'extraparam': {'autoInterval': 20}"});
    native("openAutoPos", "spot");
    time.advance(19s);
    EXPECT_EQ(sent("openAd").size(), 0u);
    time.advance(21s);
    EXPECT_EQ(sent("openAd").size(), 1u);
    finishAd();
    time.advance(20s);
    EXPECT_EQ(sent("openAd").size(), 2u);
    finishAd();
    answerLoads();
    native("closeAutoPos", "spot");
    time.advance(1min);
    EXPECT_EQ(sent("openAd").size(), 2u);
}

TEST_F(Showing, ThePopUpChainFollowsEverySecondInterstitial) {
    startLoaded(
        {.strategy = "plaque_waterfall", .settings = "'ltInterval': 2", .morePositions = {"auto_cp3", "auto_cp1"}});
    show();
    show();
    finishAd();
    answerLoads();
    finishAd();
    EXPECT_THAT(sent("openAd", "positionName"), ElementsAre("spot", "spot", "auto_cp1", "auto_cp3"));
}

TEST_F(Showing, AnIconIsReopenedInItsPlaceOnceAnotherIsLoaded) {
    start({.strategy = "minivideo_waterfall", .limit = "'icon': [5]"});
    native("setAutoCheckFlag", true);
    report("900", kStatusReady);
    native("openAD5", "spot", 30, 40, 10, 20);
    native("nativeSetSourceItemStatus", lastOpened(), kStatusOpened);
    EXPECT_FALSE(ADManager::isAdOpened());
    time.advance(6s);
    EXPECT_THAT(sent("closeAd"), IsEmpty());

    report("500", kStatusReady);
    time.advance(1s);
    EXPECT_THAT(sent("closeAd"), ElementsAre("900"));
    native("nativeSetSourceItemStatus", lastOpened(), kStatusClosed);
    EXPECT_THAT(sent("openAd"), ElementsAre("900", "500"));
    EXPECT_THAT(sent("openAd", "y"), ElementsAre("20", "20"));
}

} // namespace
} // namespace zuviru::ad
