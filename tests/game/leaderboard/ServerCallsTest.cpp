#include "game/data/GameData.h"
#include "game/leaderboard/CallHelper.h"
#include "game/leaderboard/Common.h"
#include "game/leaderboard/Login.h"
#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using zuviru::Setting;

namespace {

const std::string kDevice = "pid=PRJID&lsn=LSN&imsi=IMSI&chlid=MMID&appid=APPID&imei=IMEI";

class ServerCalls : public testing::Test {
protected:
    ServerCalls() {
        support::startPhone();
        for (const Setting each : {Setting::LeaderboardServer, Setting::GameDataServer, Setting::UserServiceServer,
                                   Setting::PresenceServer, Setting::TimeServer})
            zuviru::Settings::set(each, server.origin());
    }

    [[nodiscard]] support::Request last() const { return server.requests().back(); }

    support::LoopbackServer server;
};

TEST(ServerText, KeepsToTheServersDialect) {
    EXPECT_EQ(Common::UrlDecode("a+b%20c%E4%b8%AD%41%2F%-1%"), "a b c\xE4\xB8\xAD%41%2F%-1%");
    EXPECT_EQ(Common::UrlEncode("a /%\xC3\xA9"), "a%20/%%C3%A9");
    std::vector<std::string> pieces{"x"};
    Common::split(",10,,20,", ",", pieces);
    EXPECT_THAT(pieces, ElementsAre("x", "10", "20"));
    EXPECT_EQ(Common::cutToBytes("ab中文字", 10), "ab中文");
    EXPECT_EQ(CallHelper::_getValue("</a><a>1", "<a>", "</a>"), "");
}

TEST_F(ServerCalls, GameDataRequestsCarryTheirPairsInOrderAndIgnoreTheStatus) {
    const support::Reply reply{404, "<resultCode>0</resultCode><title>T</title><state>S</state>"};
    for (const char* path : {"/AlonePostServlet", "/AloneShareServlet", "/exchange"})
        server.on(path, reply);
    const support::LogCapture log;

    EXPECT_EQ(CallHelper::submitGameBonus(0, 5400, 0, 0, 102), "0");
    EXPECT_THAT(last().decodedValue(),
                testing::MatchesRegex(kDevice + "&model=[^&]*&topType=102&level=0&score=5400&coins=0&total=0"));
    EXPECT_EQ(CallHelper::submitWXShare(3, 70).title, "T");
    EXPECT_EQ(last().decodedValue(), kDevice + "&level=3&score=70");
    EXPECT_EQ(CallHelper::submitExchangeContact("cup", "Ann", "555", "1 High St").state, "S");
    EXPECT_EQ(last().decodedValue(), kDevice + "&name=Ann&tel=555&address=1 High St&prizename=cup");

    EXPECT_TRUE(log.mentions("Submit:" + server.origin() + "/exchange"));
    EXPECT_FALSE(log.mentions(last().query));
}

TEST_F(ServerCalls, QueryValuesAreEscapedAndAnEmptyNameIsAskedForThreeTimes) {
    EXPECT_EQ(CallHelper::fetchUserName("a&b"), "");
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(last().query, "lsn=a%26b");

    server.on("/Getuadvice", {200, "it is ok"});
    EXPECT_TRUE(CallHelper::submitMessage("me", "x=1 #2"));
    EXPECT_EQ(last().query, "u=me&des=x%3D1%20%232");
    CallHelper::doUpdateCheck("1.0", "p", "i", "m");
    EXPECT_EQ(last().path + '?' + last().query, "/Updateapk?v=1.0&p=p&i=i&m=m");
    server.on("/getTime", {200, "12:00"});
    EXPECT_EQ(CallHelper::getBJTime(), "12:00");
}

TEST(ServerAddresses, ABareHostGetsTheServersSchemeAndPort) {
    for (const auto& [server, origin] : {std::pair{Setting::LeaderboardServer, "http://h:8998"},
                                         {Setting::GameDataServer, "http://h:8998"},
                                         {Setting::UserServiceServer, "http://h:8998"},
                                         {Setting::PresenceServer, "http://h:9090"},
                                         {Setting::TimeServer, "http://h:8998"}}) {
        zuviru::Settings::set(server, "h");
        EXPECT_EQ(zuviru::Settings::url(server, "/x"), origin + std::string("/x"));
        zuviru::Settings::set(server, "https://h:1/");
        EXPECT_EQ(zuviru::Settings::url(server, "/x"), "https://h:1/x");
        zuviru::Settings::set(server, "");
    }
}

TEST_F(ServerCalls, EachRequestArrivesAsTheServerReadsIt) {
    const std::string model = zuviru::SysConfig::getInstance()->getModel();
    const auto value = [](const std::string& pairs) { return "value=" + zuviru::base64Encode(pairs); };
    const std::string board = "action=getTop&pid=PRJID&chlid=MMID&lsn=LSN&appid=APPID&phoneModel=" + model;
    const auto download = [](int language) {
        return [language] {
            const int before = std::exchange(gameData().language, language);
            rankScene().cleanInfoData(kHexagonList);
            NetWork::sendRankData(kHexagonList);
            gameData().language = before;
        };
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string path, query;
    };
    const Case cases[] = {
        {"score", [] { CallHelper::submitGameBonus(0, 5400, 0, 0, 102); }, "/AlonePostServlet",
         value(kDevice + "&model=" + model + "&topType=102&level=0&score=5400&coins=0&total=0")},
        {"share", [] { CallHelper::submitWXShare(3, 70); }, "/AloneShareServlet", value(kDevice + "&level=3&score=70")},
        // This Base64 holds "+", "/" and "=", which go as they are.
        {"exchange", [] { CallHelper::submitExchangeContact("cup", "Ann", "555", "~~~?"); }, "/exchange",
         value(kDevice + "&name=Ann&tel=555&address=~~~?&prizename=cup")},
        {"list", download(0), "/LiuJiaoTopServlet", value(board + "&version=APPVERSION&grank=0&topType=102")},
        {"list in English", download(GameData::kSecondLanguage), "/LiuJiaoTopServlet",
         value(board + "&version=en_APPVERSION&grank=0&topType=102")},
        {"name", [] { CallHelper::fetchUserName("a&b c"); }, "/UserName", "lsn=a%26b%20c"},
        {"presence", [] { CallHelper::isUserOnline("a@b/r"); }, "/plugins/presence/status", "jid=a%40b%2Fr&type=xml"},
        {"update", [] { CallHelper::doUpdateCheck("1.0", "p q", "+", "m"); }, "/Updateapk", "v=1.0&p=p%20q&i=%2B&m=m"},
        {"message", [] { CallHelper::submitMessage("me", "x=1 #2"); }, "/Getuadvice", "u=me&des=x%3D1%20%232"},
        {"time", [] { CallHelper::getBJTime(); }, "/getTime", ""},
    };
    server.on("/UserName", {200, "Ann"});
    for (const Case& each : cases) {
        const std::size_t before = server.requests().size();
        each.call();
        ASSERT_EQ(server.requests().size(), before + 1) << each.what;
        const support::Request& received = last();
        EXPECT_EQ(received.method, "GET") << each.what;
        EXPECT_EQ(received.path, each.path) << each.what;
        EXPECT_EQ(received.query, each.query) << each.what;
        EXPECT_EQ(received.body, "") << each.what;
    }
}

TEST_F(ServerCalls, PresenceGoesByTheFirstRuleThatFits) {
    using enum CallHelper::Presence;
    for (const auto& [body, presence] : {std::pair{"", Unknown},
                                         {R"(type="unavailable" priority)", Offline},
                                         {R"(type="error" id="1")", Unknown},
                                         {"priority", Online},
                                         {R"(id="1")", Online}}) {
        server.on("/plugins/presence/status", {200, body});
        EXPECT_EQ(CallHelper::isUserOnline("a@b"), presence) << body;
    }
    EXPECT_EQ(last().query, "jid=a%40b&type=xml");
}

TEST_F(ServerCalls, JavaPagesOpenOnlyWhenTheChannelNamesThem) {
    zuviru::MMChnlManager::getInstance()->getMMChnl()->assign({{"bonus", "B"}});
    CallHelper::openUserAgreement();
    CallHelper::openRank();
    CallHelper::openHeadlineDialog();
    CallHelper::openActivityWeb(1, 2, 3, 4);
    CallHelper::postLevelData(1, 2, 3, 4);
    EXPECT_THAT(support::java::calls("Extra."),
                ElementsAre("Extra.openUserAgreement()", "Extra.openRank(B)", "Extra.postLevelData(1, 2, 3, 4)"));
}

} // namespace
