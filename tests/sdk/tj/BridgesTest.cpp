// What reaches Java from the three analytics bridges.

#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/DataTJManager.h"
#include "sdk/tj/QXTJ.h"
#include "sdk/tj/TrackManager.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace zuviru {
namespace {

namespace java = support::java;
using support::JavaSide;
using testing::ElementsAre;
using testing::IsEmpty;
using tj::DataTJManager;
using track::TrackManager;

/// The calls of a class so far, without its name.
std::vector<std::string> callsOf(const std::string& className) {
    // The dot keeps out classes whose names merely begin alike, and is cut off along with the
    // name.
    std::vector<std::string> calls = java::calls(className + ".");
    for (std::string& call : calls) {
        call.erase(0, className.size() + 1);
    }
    return calls;
}

// Makes twenty calls, of which 18 reach Java: onPause and adShow send nothing. Null is handled in
// two ways: profileSignIn turns it into empty strings, while event passes it on as null.
void reportEverything() {
    DataTJManager::profileSignIn(nullptr, nullptr);
    DataTJManager::profileSignOff();
    DataTJManager::setUserLevel(7);
    DataTJManager::pay(1.5, 2, 3, "EUR");
    DataTJManager::pay(1.5, "hammer", 2, 3, 4, "EUR");
    DataTJManager::buy("bomb", 1, 2);
    DataTJManager::use("bomb", 3, 4);
    DataTJManager::bonus(5, 6);
    DataTJManager::bonus("wand", 1, 2, 3);
    DataTJManager::startLevel("one");
    DataTJManager::finishLevel("one", "won");
    DataTJManager::failLevel("two", "lost");
    DataTJManager::event("tap", nullptr);
    DataTJManager::event("tap", EventAttributes{});
    DataTJManager::event("score", {{"mode", "stars"}}, 5);
    DataTJManager::setFirstLaunchEvent({{"a", "b"}});
    DataTJManager::onPageStart("menu");
    DataTJManager::onPageEnd("menu");
    DataTJManager::onPause();
    DataTJManager::adShow("a", "b", "c", "d");
}

class Analytics : public testing::TestWithParam<JavaSide> {
protected:
    void SetUp() override { support::startJvm(GetParam()); }

    static void startTracking() { ASSERT_TRUE(jni::callStatic("com/korvand/track/TrackManagerNative", "init")); }

    QXTJ& reporter = *QXTJ::getInstance();
};

INSTANTIATE_TEST_SUITE_P(, Analytics, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

// The first round comes before the start and leaves no trace, as the list below holds one round
// only. In the second round Java's buy throws, and the calls after it must still arrive, so the
// exception may not stay pending. Currencies are not passed on.
TEST_P(Analytics, EachReportIsOneJavaCallOnceTheBridgeIsStarted) {
    reportEverything();
    zuviru_tj_DataTJManager_init();
    java::makeThrow("TJManagerNative.buy");
    reportEverything();
    EXPECT_THAT(callsOf("TJManagerNative"),
                ElementsAre("profileSignIn(, )", "profileSignOff()", "setPlayerLevel(7)", "pay(1.5, 2.0, 3)",
                            "pay(1.5, hammer, 2, 3.0, 4)", "buy(bomb, 1, 2.0)", "use(bomb, 3, 4.0)", "bonus(5.0, 6)",
                            "bonus(wand, 1, 2.0, 3)", "startLevel(one)", "finishLevel(one, won)",
                            "failLevel(two, lost)", "event(tap, null)", "event(tap, {})",
                            "eventValue(score, {mode=stars}, 5)", "setFirstLaunchEvent({a=b})", "onPageStart(menu)",
                            "onPageEnd(menu)"));
}

// The early event is lost, not kept for later. The numbered arguments show where each one lands:
// the first becomes ad_sid and the second ad_pos, while the sixth is param for a shown ad but err
// for a failed load.
TEST_P(Analytics, TrackingStartsWhenJavaSaysSo) {
    TrackManager::event("early", "label");
    startTracking();
    TrackManager::pay(1, 2, 3, "EUR");
    TrackManager::pay(1, "item", 2, 3, 4, "EUR");
    TrackManager::event("bare", nullptr);
    TrackManager::adShow("1", "2", "3", "4", "5", "6");
    TrackManager::adLoadFail("1", "2", "3", "4", "5", "6");
    EXPECT_THAT(
        callsOf("TrackManagerNative"),
        ElementsAre("pay(1.0, 2.0, 3)", "pay(1.0, item, 2, 3.0, 4)", "event(bare, null)",
                    "event(rolq_ad, {ad_pos=2, ad_sid=1, ad_type=3, adsource_type=4, open_type=5, param=6})",
                    "event(rolq_load_fail, {ad_pos=2, ad_sid=1, ad_type=3, adsource_type=4, err=6, open_type=5})"));
}

// Code 6 is sdk_core_init in the desktop log, and its absence here shows that a milestone before
// init is dropped. The five codes after init give four events, so at least one of them sends none.
TEST_P(Analytics, AMilestoneSendsItsNames) {
    reporter.sdkEvent(6);
    reporter.init();
    for (const int code : {-1, 2, 4, 10, 11}) {
        reporter.sdkEvent(code);
    }
    EXPECT_THAT(callsOf("UmengNative"), ElementsAre("event(sdk_ad_cfg_req_old)", "event(sdk_ad_cfg_req_new)",
                                                    "event(sdk_ad_cfg_parse_succ_old)", "event(sdk_mmc_parse_succ)"));
}

// The event name "show" wins over status 8, which alone gives rolq_clicked_ad. Statuses 2 and 3
// are sent with the same event name, but only 2 needs a network.
TEST_P(Analytics, AnAdStatusIsNamedByItsFirstMatchAndSomeNeedANetwork) {
    struct Case {
        std::string status, event, online, offline;
    };
    startTracking();
    // Earlier calls are forgotten first, so the first argument of the first call belongs to this
    // report. An empty string stands for no event.
    const auto nameOf = [&](const Case& each, const char* network) {
        java::answer("Utils.getNetState", network);
        java::forgetCalls();
        reporter.adStatusReport({{"ad_status", each.status}, {"event_name", each.event}});
        const auto events = java::argumentsOf("TrackManagerNative.event");
        return events.empty() ? "" : events.front().front();
    };
    for (const Case& each :
         {Case{"8", "show", "rolq_ad", "rolq_ad"}, Case{"8", "", "rolq_clicked_ad", "rolq_clicked_ad"},
          Case{"3", "own", "own", "own"}, Case{"2", "own", "own", ""}, Case{"4", "", "rolq_load_fail", ""},
          Case{"", "", "rolq_load_ad", ""}, Case{"9", "report_ad_fail", "report_ad_fail", ""}, Case{"1", "", "", ""}}) {
        EXPECT_EQ(nameOf(each, "2"), each.online) << each.status << each.event;
        EXPECT_EQ(nameOf(each, "0"), each.offline) << each.status << each.event;
    }
}

// An empty ad_pos becomes "default", but an absent one is not added; a missing sid is filled in
// and a given one kept. The strategyType plaqueVideo overrides the given ad_type, while an empty
// strategyType leaves the choice to open_type. natVideo is "video" in a status but "msg" in a
// strategy. The last two strategy reports send nothing.
TEST_P(Analytics, StatusesAndStrategiesEachHaveTheirOwnWayToTheAdType) {
    startTracking();
    MMChnlManager::getInstance()->setSid("user");
    reporter.adStatusReport({{"ad_status", "7"}, {"ad_pos", ""}, {"strategyType", ""}, {"open_type", "natVideo"}});
    reporter.adStatusReport({{"ad_status", "7"}, {"sid", "own"}, {"strategyType", "plaqueVideo"}, {"ad_type", "x"}});
    reporter.strategyReport("natVideo", QXTJ::kStrategyLoad, "");
    reporter.strategyReport("minivideo_a", QXTJ::kStrategyLoadFail, "why");
    reporter.strategyReport("banner_a", QXTJ::kStrategyLoaded, "");
    reporter.strategyReport("video_a", 23, "");
    EXPECT_THAT(
        callsOf("TrackManagerNative"),
        ElementsAre(
            "event(rolq_ad, {ad_pos=default, ad_status=7, ad_type=video, open_type=natVideo, sid=user, strategyType=})",
            "event(rolq_ad, {ad_status=7, ad_type=plaque, sid=own, strategyType=plaqueVideo})",
            "event(ad_msg_mediation_load, {ad_strategy=natVideo})",
            "event(ad_minivideo_mediation_loadfail, {ad_strategy=minivideo_a, err=why})"));
}

// Everything is started once before the thread begins, so no event precedes the first start.
// Exactly 100 calls per class mean that a restart neither loses a call nor adds one.
TEST_P(Analytics, ARepeatedStartOnAnotherThreadLosesNoEvent) {
    const auto startAll = [&] {
        DataTJManager::init();
        TrackManager::init();
        reporter.init();
    };
    startAll();
    // The destructor asks the loop to stop and joins it, so restarts go on during the checks.
    // startAll is declared earlier and therefore outlives the thread that refers to it.
    const std::jthread restarts([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startAll();
        }
    });
    for (int count = 0; count < 100; ++count) {
        DataTJManager::event("tap", "label");
        TrackManager::event("tap", "label");
        reporter.sdkEvent(6);
        reporter.setUserLabel("label");
    }
    for (const char* className : {"TJManagerNative", "TrackManagerNative", "UmengNative"}) {
        EXPECT_EQ(callsOf(className).size(), 100u) << className;
    }
}

// In JNI a failed class lookup leaves a Java exception pending, which must be cleared before
// further calls. The empty log shows that the reports are dropped silently.
TEST(AnalyticsWithoutClasses, DropsEverything) {
    support::startJvm(JavaSide::Missing);
    const support::LogCapture log;
    DataTJManager::init();
    TrackManager::init();
    QXTJ::getInstance()->init();
    reportEverything();
    QXTJ::getInstance()->sdkEvent(6);
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
}

TEST(DesktopAnalytics, HasEveryMethodAndWritesToTheLog) {
    support::startJvm(JavaSide::Desktop);
    DataTJManager::init();
    QXTJ::getInstance()->init();
    // Capturing starts after init, so only the reports are counted: 18 lines, again without
    // onPause and adShow.
    const support::LogCapture log;
    reportEverything();
    EXPECT_EQ(log.lines().size(), 18u);
    EXPECT_TRUE(log.mentions("Analytics: eventValue [score, {mode=stars}, 5]"));
    QXTJ::getInstance()->sdkEvent(6);
    EXPECT_TRUE(log.mentions("Milestone: sdk_core_init"));
}

} // namespace
} // namespace zuviru
