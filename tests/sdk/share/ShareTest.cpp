#include "sdk/core/Settings.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/share/ShareManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru::share {
namespace {

using support::JavaSide;
using testing::ElementsAre;
namespace java = support::java;

constexpr const char* kShareNative = "com/libSocial/SocialManagerNative";

class Share : public testing::Test {
protected:
    static void start(JavaSide side) {
        support::startPhone(side);
        ShareManager::init();
    }

    /// A callback of either kind that notes each result as "name code reason".
    auto noteAs(const std::string& name) {
        return [this, name](auto code, const std::string& reason) {
            heard.push_back(name + " " + intToString(static_cast<int>(code)) + " " + reason);
        };
    }

    std::vector<std::string> heard;
};

TEST_F(Share, TheWholeMapReachesJava) {
    start(JavaSide::FirstPath);
    java::answer("SocialManagerNative.inviteEnable", "true");
    ShareInfo info;
    info.setValue("shareTo", "ignored");
    EXPECT_EQ(info.getValue("title"), "");
    ShareManager::share(info, nullptr);

    info.shareTo("2");
    info.shareType(ShareType{-3});
    info.setValue("extra", "x");
    EXPECT_EQ(info.getShareType(), ShareType{-3});
    EXPECT_EQ(info.getTitle(), "");
    ShareManager::invite(info, nullptr);
    EXPECT_TRUE(ShareManager::inviteEnable({}));

    EXPECT_THAT(java::calls(),
                ElementsAre("SocialManagerNative.share({platform=1, shareTo=1, shareType=0})",
                            "SocialManagerNative.invite({extra=x, platform=1, shareTo=2, shareType=-3, title=})",
                            "SocialManagerNative.inviteEnable({platform=1, shareTo=1, shareType=0})"));
}

TEST_F(Share, TheLatestCallbackOfEachKindHearsEveryResult) {
    start(JavaSide::SecondPath);
    jni::callStatic(kShareNative, "nativeOnShareResult", StringMap{{"reason", "nobody asked"}});
    ShareManager::share({}, noteAs("replaced"));
    ShareManager::share({}, noteAs("share"));
    ShareManager::invite({}, noteAs("invite"));

    jni::callStatic(kShareNative, "nativeOnShareResult", StringMap{{"retCode", "1"}, {"reason", "done"}});
    jni::callStatic(kShareNative, "nativeOnShareResult", StringMap{});
    jni::callStatic(kShareNative, "nativeOnInviteResult", StringMap{{"retCode", "2"}, {"reason", "no"}});
    EXPECT_THAT(heard, ElementsAre("share 1 done", "share 0 ", "invite 2 no"));
}

TEST_F(Share, ResultsMayArriveWhileCallbacksAreReplaced) {
    start(JavaSide::FirstPath);
    std::atomic<int> count = 0;
    support::onThreads(6, [&](int) {
        ShareManager::init();
        ShareManager::share({}, [&](ShareRetCode, const std::string&) { ++count; });
        jni::callStatic(kShareNative, "nativeOnShareResult", StringMap{});
    });
    EXPECT_EQ(count, 6);
}

TEST_F(Share, WithoutTheJavaClassNothingComesBack) {
    start(JavaSide::Missing);
    ShareManager::share({}, noteAs("share"));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_FALSE(ShareManager::inviteEnable({}));
    EXPECT_TRUE(ShareManager::isShareAvailable({}));
}

TEST_F(Share, ADesktopReportsFailure) {
    start(JavaSide::Desktop);
    ShareManager::share({}, noteAs("share"));
    ShareManager::invite({}, noteAs("invite"));
    EXPECT_THAT(heard, ElementsAre("share -1 Not available on a desktop", "invite -1 Not available on a desktop"));
}

TEST_F(Share, TheContentIsTheFirstMemberOfTheServersReply) {
    start(JavaSide::FirstPath);
    support::LoopbackServer server(support::LoopbackServer::Scheme::Https);
    server.trustCertificate();
    Settings::set(Setting::ConfigurationServer, server.origin());

    const std::string whole = R"({"resultCode": 0, "resultMsg": "m", "url": "u", "title": "t", "content": "c"})";
    const std::pair<support::Reply, const char*> cases[] = {
        {{.body = R"({"any": )" + whole + R"(, "later": {"url": "no"}})"}, "0|m|u|t|c"},
        {{.body = "[" + whole + "]"}, "0|m|u|t|c"},
        {{.body = R"([{"url": "u", "title": {"a": 1}}])"}, "||u||"},
        {{.body = whole}, "||||"},
        {{.body = "{}"}, "||||"},
        {{.body = "<html>"}, "||||"},
        {{.status = 404, .body = "[" + whole + "]"}, "||||"},
    };
    for (const auto& [reply, fields] : cases) {
        server.on("/AloneShareServlet", reply);
        const WXShareData data = ShareManager::getWXShare(3, -40);
        EXPECT_EQ(data.resultCode + "|" + data.resultMsg + "|" + data.url + "|" + data.title + "|" + data.content,
                  fields)
            << reply.body;
    }
    EXPECT_EQ(server.requests().at(0).decodedValue(),
              "pid=PRJID&lsn=LSN&imsi=IMSI&chlid=MMID&appid=APPID&imei=IMEI&level=3&score=-40");
}

} // namespace
} // namespace zuviru::share
