// The Java side's view: both class paths, the two variants, and a Java side that is missing or misbehaves.

#include "sdk/ad/ADLock.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Json.h"
#include "sdk/core/Settings.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "tests/sdk/ad/AdLayer.h"
#include "tests/support/LogCapture.h"

#include <future>

namespace zuviru::ad {
namespace {

using Text = std::string;
using NullableText = std::optional<std::string>;

using Bridge = AdLayer;
// Runs each test once per Java class path. The body must pass its parameter to startJava() before
// any start, because the first call decides the side and later ones return early.
class BridgeOnEachPath : public AdLayer, public testing::WithParamInterface<support::JavaSide> {};

INSTANTIATE_TEST_SUITE_P(, BridgeOnEachPath, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

TEST_P(BridgeOnEachPath, AnswersEveryQuestion) {
    startJava(GetParam());
    startLoaded({.limit = "'banner': [30], 'icon': [40]", .source = "Vorn"});
    EXPECT_TRUE(native<bool>("isADReady", "spot"));
    EXPECT_FALSE(native<bool>("isADLimit", "spot"));
    EXPECT_TRUE(native<bool>("isAdTypeExist", "video"));
    EXPECT_FALSE(native<bool>("isAdPositionExist", "nowhere"));
    EXPECT_EQ(native<Text>("getStrategyName", "spot"), "video_waterfall");
    EXPECT_EQ(native<Text>("nativegetPositionType", "spot"), "video");
    // Both placements are loaded; the code is that of the one with the higher ecpm.
    EXPECT_EQ(native<Text>("getAPICode", "spot"), "code900");
    EXPECT_EQ(native<Text>("getAdPositionParam", "spot", "key"), "");
    // The limit block says nothing about videos or clicks, and -1 is the answer for a limit that
    // is not set.
    EXPECT_EQ(native<int>("getVideoLimitOpenNum"), -1);
    EXPECT_EQ(native<int>("getClickLimitNum"), -1);
    EXPECT_EQ(native<int>("getBannerUpdateTime"), 30);
    EXPECT_EQ(native<int>("getIconUpdateTime"), 40);
    EXPECT_EQ(native<int>("loadAD3", "nowhere", 1, 2), kLoadUnknownPosition);
    native("setBannerAlignment", 2, 1);
    EXPECT_EQ(native<Text>("nativeGetProperty", "BannerVAlignment"), "2");

    // A loaded cache belongs to no position yet and reports "default". It takes the name "spot"
    // when that position opens it.
    EXPECT_EQ(native<Text>("nativeGetPositionName", idOf("900")), "default");
    // The third number comes back as x. The last argument selects the cache: 0 finds the loaded
    // one here, 1 finds the opened one below, and 2 finds none and gives an empty text.
    EXPECT_EQ(jsonToMap(native<Text>("getADCache", "spot", 1, 2, 3, 4, 0)).at("x"), "3");
    native("openAD", "spot");
    EXPECT_EQ(native<Text>("nativeGetPositionName", lastOpened()), "spot");
    EXPECT_EQ(jsonToMap(native<Text>("getADCache", "spot", 0, 0, 0, 0, 1)).at("status"), "5");
    EXPECT_EQ(native<Text>("getADCache", "spot", 0, 0, 0, 0, 2), "");
    EXPECT_TRUE(native<bool>("isAdOpen", "spot") && native<bool>("isADStrategyOpened", "spot"));
    EXPECT_FALSE(native<bool>("nativeIsAwakenADSuitable"));
    native("closeAD", "spot");
    EXPECT_THAT(sent("closeAd"), ElementsAre("900"));

    const support::LogCapture log;
    native("loadAllAD");
    const bool first = GetParam() == support::JavaSide::FirstPath;
    EXPECT_TRUE(log.mentions(first ? "loadAllAD = Java_com_korvand_" : "loadAllAD = Java_androidx_"));
    // Only the first class path has this native, so the outcome itself is compared. The native()
    // helper would report the expected miss on the second path as a failure.
    EXPECT_EQ(jni::callStatic("com/korvand/core/kinetic/jni/ADNative", "biddingEcpm", 999, 1), first);
}

TEST_P(BridgeOnEachPath, ShrugsOffNullsUnknownIdsAndBadJson) {
    startJava(GetParam());
    startLoaded();
    // Drops the calls of the start, so that the empty list below speaks only for the odd input.
    java::forgetCalls();
    EXPECT_FALSE(native<bool>("isADReady", NullableText()));
    EXPECT_EQ(native<NullableText>("nativeGetProperty", NullableText()), std::nullopt);
    for (const char* name : {"nativeSetSourceItemStatus", "nativeOpenResult", "nativeLockStatusChange"}) {
        native(name, 999, 1);
    }
    native("nativeOnAdClicked", -1);
    native("nativeADTJ");
    native("nativeSetSourceItemManualCheckStatus");
    native("nativeEventChanged", NullableText());
    native("nativeEventChanged", "{broken");
    EXPECT_THAT(java::calls(), IsEmpty());

    // The counterpart to the broken text: a well-formed event does get through to tracking, which
    // shows that the silence above was not a dead native.
    native("nativeEventChanged", R"({"ad_status": 7})");
    EXPECT_THAT(tracked(), ElementsAre("rolq_ad"));
}

TEST_F(Bridge, OnlyTheNewerVariantHearsResultsAndItLoadsForItself) {
    // Records what one open and one message colour send to Java. Nothing is loaded at either time,
    // so the variants differ only in how they handle an open that cannot succeed.
    const auto callsOfAnOpen = [] {
        java::forgetCalls();
        open();
        ADManager::setMsgColor(5);
        return java::calls("ADManagerNative");
    };
    // Must be set before the start, which would otherwise ask for loads itself.
    CoreManager::setJavaVariant(1);
    start();
    EXPECT_THAT(sent("loadAd"), IsEmpty());
    EXPECT_THAT(callsOfAnOpen(), ElementsAre(testing::EndsWith(", 7)"), "ADManagerNative.setMsgColor(5)"));
    CoreManager::setJavaVariant(0);
    // The older variant is told neither the result nor the colour. The failed open asks for a load
    // of each of the two placements instead.
    EXPECT_THAT(callsOfAnOpen(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr(".loadAd("))));
}

TEST_F(Bridge, StartsJavaOnceAndDropsARefusedSource) {
    startJava();
    // Set between the two starts: startJava() has just put the accepting answer in place, and the
    // start then asks Java about the source.
    java::answer("ADManagerNative.loadAdSource", "0");
    start();
    ADManager::init();
    EXPECT_EQ(java::calls("ADManagerNative.init").size(), 1u);
    // The only source was refused, so its position is gone as well, although the configuration
    // names it.
    EXPECT_FALSE(native<bool>("isAdPositionExist", "spot"));
    EXPECT_EQ(open(), kOpenNothingReady);
}

TEST_F(Bridge, TheOwnSourceGetsItsAddressFromTheSettingOrTheChannel) {
    Settings::set(Setting::AdApiServer, "ads.test");
    start({.source = "vorn"});
    // Filled only after the first configuration was loaded. The first source therefore uses the
    // setting, and the second uses the channel, which wins although the setting is still there.
    // Both spellings of the name count as the own source.
    MMChnlManager::getInstance()->getMMChnlNet()->assign({{"api", "http://other.test"}, {"apiDomain", "other"}});
    manager().loadAdConfig(ADConfig::create(Config{.source = "Vorn"}.json(), false, false));
    EXPECT_THAT(sent("loadAdSource", "ApiUrl"), ElementsAre("http://ads.test:5998/a/adb.jsp", "http://other.test"));
    EXPECT_THAT(sent("loadAdSource", "DomainUrl"), ElementsAre("", "other"));
    EXPECT_THAT(sent("loadAdSource", "appkey"), testing::Each("secret-key"));
}

TEST_F(Bridge, TheScreenSizeFallsBackWhenJavaCannotTell) {
    start();
    EXPECT_EQ(ADManager::getScreenSize().height, 1136);
    // A map with only a width is still an answer, so the height becomes 0. The fallback of 640 by
    // 1136 applies as a whole, when Java returns nothing or throws.
    java::answerMap("ADManagerNative.getScreenSize", {{"width", "720.5"}});
    EXPECT_EQ(ADManager::getScreenSize().width, 720.5);
    EXPECT_EQ(ADManager::getScreenSize().height, 0);
    java::makeThrow("ADManagerNative.getScreenSize");
    EXPECT_EQ(ADManager::getScreenSize().width, 640);
}

TEST_F(Bridge, WithoutTheJavaLayerThereAreNoAds) {
    support::startJvm(support::JavaSide::Missing);
    ADManager::init();
    time.advance(2s);
    EXPECT_EQ(open("home_mfzs"), kOpenNoConfig);
}

TEST_F(Bridge, NeitherJavaNorTheGameIsCalledUnderTheLock) {
    static std::atomic<int> calls = 0;
    // Takes the lock on another thread and waits for it. If the caller held the lock, the wait
    // would never end, so a violation shows as a hang and not as a failed expectation. Taking it
    // on the calling thread could not tell the two cases apart if the lock were recursive. The
    // returned "1" also serves as Java's answer, which accepts sources and reports a visible
    // banner.
    const auto lockElsewhere = [](const auto&...) {
        std::async(std::launch::async, [] { const ADLock lock; }).wait();
        ++calls;
        return "1";
    };
    // This variant also hears results, so more Java methods come into play. It does not load by
    // itself, hence the explicit loadAllAD below.
    CoreManager::setJavaVariant(1);
    startJava();
    // Comes after startJava(), whose own answer for loadAdSource would otherwise replace the one
    // set here.
    for (const char* method : {"loadAdSource", "loadAd", "openAd", "closeAd", "discardAd", "onLoadEnd", "openResult",
                               "getPauseTime", "isBannerVisible", "showBanner", "hideBanner", "biddingResult"}) {
        java::answerWith(std::string("ADManagerNative.") + method, lockElsewhere);
    }
    java::answerWith("TrackManagerNative.event", lockElsewhere);
    ADManager::setAdStatusChangedCallback(lockElsewhere);
    start({.sids = {"900", "1bid"}});
    native("setAutoCheckFlag", true);
    native("loadAllAD");
    native("biddingEcpm", idOf("1bid"), 5);
    answerLoads();
    ADManager::openAd("spot", lockElsewhere);
    ADManager::closeAd("spot");
    finishAd();
    // A second configuration brings in the banner calls, which the video strategy above does not
    // make.
    const Config banners{.strategy = "banner", .morePositions = {"banner"}};
    manager().loadAdConfig(ADConfig::create(banners.json(), false, false));
    native("openedBanner");
    time.advance(2s);
    native("closeBanner", 1);
    // Guards against passing for the wrong reason, with callbacks that were never reached.
    EXPECT_GT(calls, 20);
}

} // namespace
} // namespace zuviru::ad
