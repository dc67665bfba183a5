/*
 * Checks how the channel configuration is fetched, decrypted, cached and announced. The fixture
 * packages a local copy and sets up a loopback HTTPS server with a test key; fetch() then plays
 * one reply and returns the result code that Java was told. The test thread is the main thread, so
 * change notices wait until posted work is run. Several tests share one pattern: get good values
 * in first, make a later fetch fail, and see that the good ones stay.
 */
#include "sdk/core/CoreHooks.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "tests/support/Chance.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru {
namespace {

using testing::ElementsAre;
namespace java = support::java;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";
constexpr const char* kPath = "/MmChnl/v27";

// Gives a reply the form that the client accepts: the JSON is encrypted under the fixture's key
// and then written as base64.
support::Reply sealed(const std::string& json) {
    return {.body = base64Encode(aesEncrypt(json, kKey, kIv).value())};
}

class Channel : public testing::Test {
protected:
    void SetUp() override {
        support::startPhone();
        support::becomeMainThread();
        support::writeAsset("MMChnl.xml", "<root><!-- packaged --><headline>local</headline></root>");
        server.trustCertificate();
        Settings::set(Setting::ConfigurationServer, server.origin());
        Settings::set(Setting::ConfigurationKey, kKey);
        Settings::set(Setting::ConfigurationIv, kIv);
    }

    static MMChnlNet* network() { return MMChnlManager::getInstance()->getMMChnlNet(); }
    static MMChnl* current() { return MMChnlManager::getInstance()->getMMChnl(); }

    /// What Java hears of a fetch that gets this reply.
    std::string fetch(const support::Reply& reply) {
        server.on(kPath, reply);
        network()->fourceUpdate();
        support::settle();
        return lastResult();
    }

    // The second argument is the outcome: 0 for values taken, 1 while another fetch runs, 2 while
    // the cached copy still holds, 3 without network, 4 without a server, key or successful reply,
    // and 5 for a reply that cannot be used. At least one result must have been reported before
    // this is called.
    static std::string lastResult() { return java::argumentsOf("CoreNative.cfgLoaded").back().at(1); }

    support::LoopbackServer server{support::LoopbackServer::Scheme::Https};
};

TEST_F(Channel, AFetchReplacesThePackagedValuesAndTellsTheListenersOnTheMainThread) {
    std::vector<std::string> heard;
    const auto listen = [&] {
        MMChnlManager::getInstance()->addMMChnlChangedListener([&](MMChnl* channel) {
            heard.push_back(channel->getHeadline() + (dynamic_cast<MMChnlNet*>(channel) ? " fetched" : ""));
        });
    };
    listen();
    server.on(kPath, sealed(R"({"headline": "news", "sid": 7})"));
    network()->update();
    // This waits for the pool alone, so the fetch is over but its notice is still queued for the
    // main thread.
    ThreadPool::getInstance()->waitUntilIdle();
    EXPECT_THAT(heard, ElementsAre("local"));
    support::runPosted();
    listen();

    // A listener hears the packaged values as soon as it is added, followed by the fetched ones if
    // there are any. That is why the second listener adds two entries, while the first heard the
    // news only when posted work ran.
    EXPECT_THAT(heard, ElementsAre("local", "news fetched", "local", "news fetched"));
    EXPECT_THAT(java::calls("CoreNative"), ElementsAre("CoreNative.cfgLoaded(0, 0)"));
    EXPECT_EQ(current()->getValue("api"), std::nullopt);
    EXPECT_EQ(aesDecrypt(server.waitForRequests(1)[0].decodedValue(), kKey, kIv),
              "pid=PRJID&appid=APPID&lsn=LSN&cha_id=CHANNEL&package=PACKAGENAME&version=APPVERSION&isNewUser=true");

    MMChnlManager::getInstance()->setSid(nullptr);
    // The sid of the first fetch sticks: the 8 that arrives later does not replace the 7. An empty
    // sid set by hand counts as a value.
    EXPECT_EQ(MMChnlManager::getInstance()->getSid(), "7");
    fetch(sealed(R"({"sid": 8})"));
    EXPECT_EQ(MMChnlManager::getInstance()->getSid(), "7");
    MMChnlManager::getInstance()->setSid("");
    EXPECT_EQ(MMChnlManager::getInstance()->getSid(), "");
}

TEST_F(Channel, ABadReplyLeavesTheLastGoodValuesInForceAndInTheCache) {
    const std::string good = R"({"headline": "good"})";
    ASSERT_EQ(fetch(sealed(good)), "0");
    // A bad status outweighs a well-sealed body. The sixteen bytes fill one whole cipher block, so
    // their length alone does not give them away; the last three decrypt well but hold broken
    // JSON, an array and an empty object.
    const std::pair<support::Reply, const char*> cases[] = {
        {{.status = 503, .body = sealed(R"({"headline": "bad"})").body}, "4"},
        {{.body = ""}, "5"},
        {{.body = R"({"headline": "in the clear"})"}, "5"},
        {{.body = base64Encode("sixteen bytes!!!")}, "5"},
        {sealed(R"({"headline": )"), "5"},
        {sealed(R"(["headline"])"), "5"},
        {sealed("{}"), "5"},
    };
    for (const auto& [reply, result] : cases) {
        EXPECT_EQ(fetch(reply), result) << reply.body;
        EXPECT_EQ(current()->getHeadline(), "good");
    }
    EXPECT_EQ(Preferences("ZuviruPrefs.xml").getValue<std::string>("MMChnl", ""), good);
}

TEST_F(Channel, TheCachedCopyHoldsUntilTheTimeThatTheServerSet) {
    fetch(sealed(R"({"headline": "cached", "nextTime": 3600})"));
    // A second object that reads the cache stands for the next run of the app.
    MMChnlNet nextRun;
    nextRun.loadCached();
    nextRun.update();
    EXPECT_EQ(nextRun.getHeadline(), "cached");
    EXPECT_EQ(lastResult(), "2");

    // A time long past ends the hold, so the second request goes out.
    Preferences::getInstance()->setValue("mmc_c_nextTime", 1);
    nextRun.update();
    support::settle();
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(Channel, NoRequestIsMadeWhileOneRunsOrWithoutNetworkKeyOrServer) {
    server.holdReplies();
    network()->update();
    network()->update();
    EXPECT_EQ(lastResult(), "1");
    server.releaseReplies();
    support::settle();

    Settings::set(Setting::ConfigurationKey, "");
    EXPECT_EQ(fetch({}), "4");
    Settings::set(Setting::ConfigurationKey, kKey);
    Settings::set(Setting::ConfigurationServer, "");
    EXPECT_EQ(fetch({}), "4");
    // The server setting is still empty here, yet the result is 3 and not 4: the network is
    // checked first.
    java::answer("Utils.getNetState", "0");
    EXPECT_EQ(fetch({}), "3");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Channel, TheJavaFallBackStandsInOnlyUntilTheServerAnswers) {
    java::answer("Utils.get_ddCfg", R"({"headline": "fall-back"})");
    EXPECT_EQ(fetch({.status = 404}), "4");
    EXPECT_EQ(current()->getHeadline(), "fall-back");
    EXPECT_TRUE(current()->isUserRevealData());

    fetch(sealed(R"({"headline": "real"})"));
    // Once real values have arrived, a failed fetch no longer brings the fall-back in.
    fetch({.status = 404});
    EXPECT_EQ(current()->getHeadline(), "real");
    EXPECT_FALSE(current()->isUserRevealData());
}

TEST_F(Channel, ReportsItsMilestonesAndCashEvents) {
    Guarded<std::string> reports;
    // The hooks may be called on pool threads, hence the guarded string. Taking it also empties
    // it, so each expectation sees only its own fetch.
    const auto note = [&](const std::string& text) { reports.with([&](std::string& all) { all += text + " "; }); };
    CoreHooks::install({.reportMilestone = [&](CoreMilestone step) { note(intToString(static_cast<int>(step))); },
                        .postCashEvent = [&](auto& id, auto& value) { note(id + "=" + value); }});
    fetch({.status = 404});
    // Step 7 comes with each fetch, 9 after a failure, and 8 and 10 after a success. The event
    // cashRetValue=2 is posted for values without a cash member, and a stored play time is posted
    // ahead of the fetch.
    EXPECT_EQ(reports.take(), "7 9 ");
    fetch(sealed(R"({"a": 1})"));
    EXPECT_EQ(reports.take(), "7 8 10 cashRetValue=2 ");
    Preferences::getInstance()->setValue("gametimes", 120);
    fetch(sealed(R"({"cash": 1})"));
    EXPECT_EQ(reports.take(), "sdk_online_times=120 7 8 10 ");
}

TEST_F(Channel, AMutatedReplyIsTakenWholeOrChangesNothing) {
    support::Chance chance;
    const std::string json = R"({"headline": "news", "sid": 7, "nextTime": 3600, "list": [1, {"a": "2"}]})";
    for (int round = 0; round < support::Chance::rounds(30); ++round) {
        const StringMap before = current()->getValues();
        // About one round in three damages the sealed text, which tests decoding. The others
        // damage the JSON before it is sealed, so that the damage gets past decryption to the
        // parser.
        const support::Reply reply =
            chance.oneIn(3) ? support::Reply{.body = chance.mutated(sealed(json).body)} : sealed(chance.mutated(json));
        if (fetch(reply) != "0") {
            ASSERT_EQ(current()->getValues(), before);
        }
    }
}

} // namespace
} // namespace zuviru
