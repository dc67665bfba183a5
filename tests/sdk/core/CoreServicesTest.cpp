/*
 * Checks the core's services against a fake Java side: device facts, the one-time start, pages
 * opened through Java, and play time. The parameterised tests run for both Java class paths and
 * compare the recorded Java calls. The plain tests after them cover the launch record, a desktop
 * without a phone's identifiers, and a Java side whose classes are absent. Files, settings and
 * Java answers are put in place before the singletons are asked, since those read from them.
 */
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Time.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "tests/support/Folders.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru {
namespace {

using pay::PayManager;
using support::JavaSide;
using testing::ElementsAre;
namespace java = support::java;

class CoreServices : public testing::TestWithParam<JavaSide> {
    void SetUp() override { support::startPhone(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, CoreServices, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

TEST_P(CoreServices, EachFactComesFromItsOwnJavaMethod) {
    support::writeAsset("ConfigZuviru.xml", "<root><SupportGames>1,2</SupportGames></root>");
    java::answer("Utils.isPad", "true");
    const SysConfig* facts = SysConfig::getInstance();

    // Each fake Java method answers with a text of its own, so two mixed-up facts would show. The
    // device type 1 comes from isPad being true, and the supported games come from the packaged
    // file.
    const std::vector texts{
        facts->getAppId(),    facts->getPrjId(),       facts->getPackageName(), facts->getAppVersion(),
        facts->getAppExtra(), facts->getChannel(),     facts->getSubChannel(),  facts->getMmId(),
        facts->getLsn(),      facts->getCLsn(),        facts->getUuid(),        facts->getAndroidId(),
        facts->getImei(),     facts->getImsi(),        facts->getIdfa(),        facts->getMac(),
        facts->getOaid(),     facts->getBuyChannel(),  facts->getBuyChannel2(), facts->getDeviceType(),
        facts->getOsName(),   facts->getSupportGames()};
    EXPECT_EQ(texts, splitString("APPID PRJID PACKAGENAME APPVERSION APPEXTRA CHANNEL SUBCHANNEL MMID LSN CLSN UUID "
                                 "ANDROIDID IMEI IMSI IDFA MAC OAID BUYCHANNEL BUYCHANNEL2 1 Android 1,2",
                                 " "));
}

TEST_P(CoreServices, StartsOnceHoweverOftenItIsAsked) {
    support::writeAsset("MMChnl.xml", "<root><bonus>5</bonus></root>");
    // The threads race into init, yet the exact lists below allow one change notice and one
    // configuration result. The 4 is what a fetch reports when no server is set.
    support::onThreads(3, [](int) { CoreManager::init(); });
    support::settle();

    EXPECT_THAT(java::calls("MmChnlManager"), ElementsAre("MmChnlManager.onChanged({bonus=5})"));
    EXPECT_THAT(java::calls("CoreNative"), ElementsAre("CoreNative.cfgLoaded(0, 4)"));
    // The launch time is stored in milliseconds, while dateString takes seconds.
    EXPECT_EQ(dateString(stringToValue<std::int64_t>(support::readDataFile("launch_time.txt")) / 1000), todayString());
}

TEST_P(CoreServices, PagesAndChannelActionsReachJava) {
    // Without a headline or an activity in the channel values both calls answer false, and they
    // never reach Java: the list of calls below has one entry for each page, from the later
    // success.
    EXPECT_FALSE(CoreManager::openNotice());
    EXPECT_FALSE(CoreManager::openActivity());
    MMChnlManager::getInstance()->getMMChnlNet()->assign({{"headline", "h"}, {"activity", "a"}});
    java::answer("PayManagerNative.openMarket", "true");
    java::answer("PayManagerNative.isExitGame", "true");

    EXPECT_TRUE(CoreManager::openNotice());
    EXPECT_TRUE(CoreManager::openActivity());
    CoreManager::openInnerUrl("page");
    CoreManager::downloadApp("app");
    EXPECT_TRUE(PayManager::openMarket("other.game"));
    EXPECT_TRUE(PayManager::isExitGame());
    PayManager::openMoreGame();
    PayManager::openExitGame();

    EXPECT_THAT(java::calls(), ElementsAre("CoreNative.openNotice()", "CoreNative.openActivity()",
                                           "CoreNative.openInnerUrl(page)", "CoreNative.downloadApp(app)",
                                           "PayManagerNative.openMarket(other.game)", "PayManagerNative.isExitGame()",
                                           "PayManagerNative.openMoreGame()", "PayManagerNative.openExitGame()"));
}

TEST_P(CoreServices, OnlyTimeInFrontIsPlayTimeAndItIsSavedBeforeListenersHear) {
    std::vector<std::string> heard;
    CoreManager::addActiveListener([&](int active) {
        heard.push_back(intToString(active) + ":" +
                        Preferences("ZuviruPrefs.xml").getValue<std::string>("gametimes", ""));
    });
    // Java's clock counts milliseconds.
    const auto atSecond = [](int second) { java::answer("Utils.getElapsedRealtime", intToString(second * 1000)); };

    atSecond(100);
    CoreManager::init();
    atSecond(130);
    CoreManager::setActive(0);
    atSecond(500);
    CoreManager::setActive(1);
    atSecond(505);
    CoreManager::gameExit();

    // From 100 to 130 the game is in front, which gives 30 seconds. The 370 seconds until 500 are
    // spent in the background and add nothing, and the 5 before the exit bring the total to 35.
    // The exit also tells the listeners, as a change to inactive.
    EXPECT_THAT(heard, ElementsAre("0:30", "1:30", "0:35"));
    EXPECT_THAT(java::calls("ZuviruLoaderNative"), ElementsAre("ZuviruLoaderNative.onExit()"));
}

TEST(SysConfig, TheFirstLaunchIsRecordedOnlyOnce) {
    support::writeDataFile("launch_time.txt", "86400000");
    EXPECT_FALSE(SysConfig::getInstance()->isNewUser());
    EXPECT_EQ(support::readDataFile("launch_time.txt"), "86400000");

    // A recorded time of zero does not count as an earlier launch, so the user is new.
    support::writeDataFile("launch_time.txt", "0");
    EXPECT_TRUE(SysConfig::getInstance()->isNewUser());
}

TEST(SysConfig, ADesktopTellsOnlyItsChannelAndARandomInstallId) {
    support::startJvm(JavaSide::Desktop);
    const SysConfig* facts = SysConfig::getInstance();
    EXPECT_EQ(facts->getChannel(), "desktop");
    EXPECT_THAT(facts->getLsn(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The generated id is saved, so that a later run can read it back.
    EXPECT_EQ(support::readDataFile("install_id.txt"), facts->getLsn());
    // The joined text is empty only if each of the five identifiers is.
    EXPECT_EQ(facts->getImei() + facts->getImsi() + facts->getMac() + facts->getIdfa() + facts->getOaid(), "");
}

TEST(SysConfig, ADesktopKeepsItsInstallIdAndFollowsTheSettings) {
    // The id must be in place before the facts are first asked for. Its line break is not part of
    // it.
    support::writeDataFile("install_id.txt", "kept\n");
    Settings::set(Setting::Channel, "vivo");
    support::startJvm(JavaSide::Desktop);
    EXPECT_EQ(SysConfig::getInstance()->getAndroidId(), "kept");
    EXPECT_EQ(SysConfig::getInstance()->getChannel(), "vivo");
}

TEST(CoreWithoutItsJavaClasses, StartsAndAnswersNo) {
    support::startJvm(JavaSide::Missing);
    CoreManager::init();
    // With no Java class to call, questions get the cautious answer: false, or no network.
    EXPECT_FALSE(PayManager::isExitGame());
    EXPECT_FALSE(PayManager::openMarket("other.game"));
    EXPECT_EQ(SysConfig::getInstance()->getNetState(), SysConfig::kNoNetwork);
}

} // namespace
} // namespace zuviru
