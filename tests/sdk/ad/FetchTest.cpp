// Choosing the first configuration, fetching newer ones from a real server, and refreshing the user.

#include "sdk/core/CoreManager.h"
#include "sdk/core/Json.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "tests/sdk/ad/AdLayer.h"
#include "tests/support/Chance.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Waiting.h"

#include <thread>

namespace zuviru::ad {
namespace {

using support::Reply;

Config identified(const std::string& md5, const std::string& more = "'expires': 100") {
    return {.morePositions = {md5}, .document = "'md5': '" + md5 + "', " + more};
}

class Fetch : public AdLayer {
protected:
    /// Lets the channel configuration name the server, and runs the fetch that follows.
    void announceAddress() {
        MMChnlNet* channel = MMChnlManager::getInstance()->getMMChnlNet();
        channel->assign({{"adconfigUrl", server.origin() + "/ads"}});
        manager().onMMChnlChanged(channel);
        time.advance();
    }

    void serve(const std::string& body) { server.on("/ads", Reply{.body = body}); }

    /// What the core was told about the ad configuration.
    static Texts results() {
        Texts codes;
        for (const java::Arguments& arguments : java::argumentsOf("CoreNative.cfgLoaded")) {
            EXPECT_EQ(arguments[0], "1");
            codes.push_back(arguments[1]);
        }
        return codes;
    }

    static bool inUse(const std::string& md5) { return manager().isAdPositionExist(md5); }
    static std::string savedText() { return Preferences::getInstance()->getValue<std::string>("ConfigAD2", ""); }

    support::LoopbackServer server;
};

TEST_F(Fetch, SendsTheDeviceFactsThenSavesAndAppliesTheReply) {
    const support::LogCapture log;
    startJava();
    java::answer("Utils.getCLsn", "serial");
    MMChnlManager::getInstance()->getMMChnlNet()->assign({{"adconfigUrl", server.origin() + "/ads"}});
    serve(identified("new").json());
    native("setDebug", 7);
    start(identified("old", "'sid': 'user'"));

    const support::Request request = server.waitForRequests(1).front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_THAT(keysOf(request.decodedValue()),
                ElementsAre("appid", "pid", "cha_id", "android_id", "lsn", "imei", "idfa", "oaid", "uuid", "brand",
                            "os", "os_version", "debug", "buy_id", "buy_act", "isNewUser", "sid", "net", "deviceType",
                            "appextra", "is_vp", "md5", "netState"));
    EXPECT_THAT(jsonToMap(request.decodedValue()),
                testing::IsSupersetOf(StringMap{
                    {"lsn", "serial"}, {"debug", "7"}, {"sid", "user"}, {"md5", "old"}, {"netState", "WIFI"}}));

    EXPECT_TRUE(inUse("new"));
    EXPECT_EQ(Preferences(support::dataFolder() + "ZuviruPrefs.xml").getValue<std::string>("ConfigAD2", ""),
              identified("new").json());
    EXPECT_THAT(results(), ElementsAre("0"));
    EXPECT_THAT(java::calls("UmengNative"), testing::Contains("UmengNative.event(sdk_ad_cfg_parse_succ_new)"));
    EXPECT_TRUE(log.mentions("ADConfig Net {"));
    EXPECT_FALSE(log.mentions("secret-key"));
}

TEST_F(Fetch, RefusesForEachReasonInTurn) {
    CoreManager::setJavaVariant(1);
    start();
    serve(identified("new").json());
    ADManager::startLoadAD();
    CoreManager::setADFlag(false);
    announceAddress();
    CoreManager::setADFlag(true);
    ADManager::startLoadAD();
    ADManager::startLoadAD();
    time.advance(99s);
    ADManager::startLoadAD();
    time.advance(1s);
    ADManager::startLoadAD();
    time.advance();

    EXPECT_THAT(results(), ElementsAre("6", "8", "1", "0", "2", "0"));
    EXPECT_THAT(java::argumentsOf("ADNative.onConfigResult"),
                ElementsAre(Texts{"1"}, Texts{"3"}, Texts{"5"}, Texts{"0"}, Texts{"4"}, Texts{"0"}));
    EXPECT_EQ(java::calls("ADNative.onConfigLoaded").size(), 2u) << "An equal configuration is not applied again";
}

TEST_F(Fetch, TheSavedConfigurationComesBeforeThePackagedOneAndABareMd5ConfirmsIt) {
    Preferences::getInstance()->setValue("ConfigAD2", identified("saved").json());
    start(identified("packaged"));
    serve(R"({"md5": "saved"})");
    announceAddress();
    EXPECT_TRUE(inUse("saved"));
    EXPECT_THAT(results(), ElementsAre("0"));
}

TEST_F(Fetch, APackagedDebugConfigurationStays) {
    Preferences::getInstance()->setValue("ConfigAD2", identified("saved").json());
    start(identified("packaged", "'debug': 1"));
    announceAddress();
    EXPECT_TRUE(inUse("packaged"));
    EXPECT_THAT(results(), ElementsAre("7"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Fetch, ABadReplyLeavesTheConfigurationInUse) {
    start(identified("old"));
    for (const std::string& body : Texts{"", "<html>", R"({"md5": "x", "adSources": 3})", Config{}.json()}) {
        serve(body);
        announceAddress();
    }
    EXPECT_THAT(results(), ElementsAre("5", "5", "5")) << "One without an md5 is passed over in silence";
    EXPECT_TRUE(inUse("old"));
    EXPECT_EQ(savedText(), "");
}

TEST_F(Fetch, RetriesQuicklyThenSlowlyAndAsksJavaAfterTheThirdFailure) {
    Settings::set(Setting::ConfigurationServer, "https://example.test");
    startWithout();
    java::answer("Utils.get_ddCfg", identified("fallback").json());
    java::answer("Utils.getNetState", "0");
    announceAddress();
    java::answer("Utils.getNetState", "1");
    time.advance(59s);
    EXPECT_THAT(server.requests(), IsEmpty());

    time.advance(1s + 25s);
    EXPECT_THAT(results(), ElementsAre("4", "4", "4", "0", "4", "4", "4"));
    EXPECT_THAT(java::calls("Utils.get_ddCfg"),
                ElementsAre("Utils.get_ddCfg(adcfghttps://example.test/getXmlByAdconfig, qkho513558)"));
    EXPECT_TRUE(inUse("fallback"));
    time.advance(1799s);
    EXPECT_EQ(server.requests().size(), 6u);
    time.advance(1s);
    EXPECT_EQ(server.requests().size(), 7u);
}

TEST_F(Fetch, AConfigurationWithoutUpdatesGivesUp) {
    start(identified("old", "'update': 0"));
    java::answer("Utils.getNetState", "0");
    announceAddress();
    java::answer("Utils.getNetState", "1");
    announceAddress();
    time.advance(25s);
    announceAddress();
    EXPECT_THAT(results(), ElementsAre("3", "4", "4", "4", "4", "4", "4", "4"));
}

TEST_F(Fetch, AnAdOnScreenOutlivesASwapUnlessJavaAsksForOne) {
    startLoaded();
    std::vector<int> heard;
    const auto openAndSwap = [&](const Config& next) {
        answerLoads();
        ADManager::openAd("spot", [&](ADCache*, int result) { heard.push_back(result); });
        serve(next.json());
        announceAddress();
    };
    openAndSwap(identified("new", "'expires': 0"));
    const int kept = lastOpened();
    finishAd();
    EXPECT_THAT(heard, ElementsAre(kOpenShown));
    EXPECT_EQ(manager().getADCacheByID(kept), nullptr);

    openAndSwap({.morePositions = {"unnamed"}});
    native("updateInitConfig");
    finishAd();
    EXPECT_TRUE(inUse("unnamed"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Fetch, AppliesTheReplyThatItSavesEvenWhenABadOneFollowed) {
    start();
    announceAddress();
    support::becomeMainThread();
    for (const std::string& body : Texts{identified("good").json(), "bad"}) {
        serve(body);
        std::thread([] { manager().forceUpdateADCfg(); }).join();
    }
    support::runPosted();
    EXPECT_TRUE(inUse("good"));
    EXPECT_EQ(savedText(), identified("good").json());
}

TEST_F(Fetch, NothingWaitsForARequestInFlight) {
    startLoaded({.position = "'extraparam': {'autoInterval': 1}"});
    serve("");
    announceAddress();
    server.holdReplies();
    std::thread request([] { manager().forceUpdateADCfg(); });
    server.waitForRequests(2);

    native("openAutoPos", "spot");
    time.advance(5s);
    finishAd();
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    server.releaseReplies();
    request.join();
}

TEST_F(Fetch, ANewSidFromTheUserRefreshForcesOneFetch) {
    Settings::set(Setting::ConfigurationServer, server.origin());
    start(identified("old", "'userInterval': 10, 'sid': 'first'"));
    serve("");
    announceAddress();
    for (const char* reply : {"not JSON", R"({"sid": "first"})", R"({"sid": "second"})"}) {
        server.on("/v1/getExtendUserSid", Reply{.body = reply});
        time.advance(10s);
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[3].path, "/v1/getExtendUserSid");
    EXPECT_EQ(keysOf(requests[3].decodedValue()), keysOf(requests[0].decodedValue()));
    EXPECT_EQ(requests[4].path, "/ads");
    EXPECT_EQ(jsonToMap(requests[4].decodedValue()).at("sid"), "second");
}

TEST_F(Fetch, AMutatedConfigurationIsLoadedFromAndOpenedAndGivesWayToASoundOne) {
    support::Chance chance;
    start();
    announceAddress();
    const auto fetch = [this](const std::string& body) {
        java::forgetCalls();
        serve(body);
        manager().forceUpdateADCfg();
        time.advance(2s);
        answerLoads();
    };
    for (int round = 0; round < support::Chance::rounds(60); ++round) {
        Config config = identified(std::to_string(round));
        config.strategy = chance.pick(Texts{"video_waterfall", "video_rate", "video"});
        config.sids = {"900", "500", "300bid"};
        config.settings = "'rates': [60, 30, 10], 'model': 1";
        config.position = "'extraparam': {'autoInterval': 1}";
        fetch(chance.mutated(config.json()));
        if (open() == -1) {
            finishAd();
        }
    }
    fetch(identified("sound").json());
    EXPECT_TRUE(inUse("sound"));
}

} // namespace
} // namespace zuviru::ad
