#include "sdk/boot/Boot.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/DataTJManager.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru {
namespace {

using support::JavaSide;
using testing::Contains;
using testing::ElementsAre;
namespace java = support::java;

// A failed call leaves only this helper, so the test body still goes on. Settling lets background
// work finish before the caller looks at its effects.
template <typename... Arguments>
void coreNative(const char* name, const Arguments&... arguments) {
    ASSERT_TRUE(jni::callStatic(jni::kCoreNative, name, arguments...));
    support::settle();
}

class Boot : public testing::TestWithParam<JavaSide> {
protected:
    void SetUp() override {
        support::startPhone(GetParam());
        support::becomeMainThread();
        connectModules();
    }

    support::LoopbackServer server;
};

INSTANTIATE_TEST_SUITE_P(, Boot, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

TEST_P(Boot, JavaStartsTheCoreAndEveryModule) {
    // A stored play time gives the start an event to post, which is the request that the last line
    // waits for.
    Preferences::getInstance()->setValue("gametimes", 120);
    Settings::set(Setting::EventServer, server.origin());
    coreNative("init");
    tj::DataTJManager::startLevel("one");

    EXPECT_EQ(CoreManager::getJavaVariant(), GetParam() == JavaSide::SecondPath ? 1 : 0);
    EXPECT_THAT(java::calls(), testing::IsSupersetOf({"ADManagerNative.init()", "TJManagerNative.startLevel(one)",
                                                      "SocialManagerNative.init()", "CoreNative.cfgLoaded(0, 4)"}));
    EXPECT_THAT(java::calls("UmengNative"),
                testing::IsSupersetOf({"UmengNative.event(sdk_core_init)", "UmengNative.event(sdk_mmc_req)",
                                       "UmengNative.event(sdk_mmc_resp_fail)"}));
    EXPECT_NE(Preferences::getInstance()->getValue("XYX_PrevDay", 0), 0);
    EXPECT_EQ(server.waitForRequests(1)[0].path, "/v2/eventpostpoint");
}

TEST_P(Boot, JavaSetsTheSwitchesAndConfirmsTheExit) {
    std::vector<int> states;
    CoreManager::addActiveListener([&](int active) { states.push_back(active); });
    coreNative("nativeSetActive", 0);
    coreNative("nativeSetActive", 1);
    EXPECT_THAT(states, ElementsAre(0, 1));

    coreNative("setADFlag", false);
    EXPECT_FALSE(CoreManager::getADFlag());
    coreNative("nativeSetLogSwitch", true);
    EXPECT_TRUE(isLogEnabled());

    bool exited = false;
    pay::PayManager::setOnGameExit([] { FAIL() << "replaced"; });
    // The second handler replaces the first, which would fail the test if it ran. The native is
    // called on another thread, so the handler waits until the main thread runs its posted work.
    pay::PayManager::setOnGameExit([&] { exited = true; });
    support::onThreads(1, [](int) { jni::callStatic(jni::kPayManagerNative, "nativeOnGameExit"); });
    EXPECT_FALSE(exited);
    support::runPosted();
    EXPECT_TRUE(exited);
}

TEST_P(Boot, ThePromotionNativesWorkBeforeAnythingHasStarted) {
    // Nothing has called init here. The packaged asset is the answer until a fetch has replaced
    // it.
    support::writeAsset("XYXConfig.xml", "<root>packaged</root>");
    EXPECT_EQ(jni::callStatic<std::string>(jni::kCoreNative, "nativeGetXYXCfg"), "<root>packaged</root>");

    server.on("/list", {.body = "<root>fetched</root>"});
    Settings::set(Setting::PromotionListUrl, server.origin() + "/list");
    coreNative("nativeUpdateXYXCfg");
    EXPECT_THAT(java::calls(), Contains("CoreNative.cfgLoaded(2, 0)"));
    EXPECT_EQ(jni::callStatic<std::string>(jni::kCoreNative, "nativeGetXYXCfg"), "<root>fetched</root>");

    // The picture's path is cut to its bare name in lower case, so a/Logo.PNG is sent as t=logo.
    coreNative("exposure", server.origin() + "/show", "a/Logo.PNG");
    EXPECT_EQ(server.requests().back().query, "t=logo&k=PRJID");
}

} // namespace
} // namespace zuviru
