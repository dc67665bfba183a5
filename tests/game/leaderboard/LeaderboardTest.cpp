#include "engine/backend/Font.h"
#include "engine/platform/Files.h"
#include "game/leaderboard/HokRank.h"
#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankReply.h"
#include "game/leaderboard/RankScene.h"
#include "game/pages/PayScene.h"
#include "sdk/core/Settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/game/GameTest.h"

#include <climits>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::string row(const std::string& name, const std::string& score, const std::string& imei,
                const std::string& avatar = "") {
    return R"({"id":"7","nickname":")" + name + R"(","total":"5","score":")" + score + R"(","imei":")" + imei +
           R"(","coins":")" + avatar + R"("})";
}

std::string namesOf(const std::vector<InfoData>& rows) {
    std::string names;
    for (const InfoData& each : rows)
        names += each.nickname;
    return names;
}

TEST(RankReplies, DropRowsWithoutScoreAndRepeatedDevicesOnlyWhenTheOwnIsKnown) {
    const std::string others = R"("list":[)" + row("a", "9", "me") + ',' + row("b", " +1x", "b") + ',' +
                               row("c", "3", "b") + ',' + row("d", "0", "d") + ',' + row("e", "99999999999", "") +
                               ",4]}";
    EXPECT_EQ(namesOf(RankReply::parse(R"({"currList":[)" + row("M", "0", "me") + "]," + others, kStarList)->rows),
              "Mbe");
    EXPECT_EQ(namesOf(RankReply::parse('{' + others, kStarList)->rows), "abce");
}

TEST(RankReplies, BearAnyShape) {
    EXPECT_FALSE(RankReply::parse(R"({"list":[{"score")", kStarList));
    EXPECT_FALSE(RankReply::parse(std::string(1000000, '['), kStarList));
    EXPECT_FALSE(RankReply::parse("[]", kStarList)->prizes);
    EXPECT_FALSE(RankReply::parse(std::string("{}\0{", 4), kStarList)) << "what follows a zero byte counts too";
    const auto reply =
        RankReply::parse(R"({"award":"5,6","awardCount":"100","topDt":3,"list":{},"currList":[[]]})", kStarList);
    EXPECT_THAT(*reply->prizes, ElementsAre(RankPrize{5, 100}));
    EXPECT_FALSE(reply->round);
    EXPECT_EQ(reply->rows.size(), 1U);
}

TEST(RankReplies, ReadNumbersOfAnyLengthIntoTheRangeOfAnInt) {
    const std::pair<const char*, int> cases[] = {
        {" +12x", 12},
        {"-7", -7},
        {"+-7", 0},
        {"none", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) {
        const auto reply = RankReply::parse(std::string(R"({"award":")") + text + R"(","awardCount":"1"})", kStarList);
        EXPECT_THAT(*reply->prizes, ElementsAre(RankPrize{number, 1})) << text;
    }
}

TEST(RankOrder, LeavesTiesAsTheMovingHoleDoes) {
    std::vector<InfoData> rows;
    for (const auto& [name, score] : {std::pair{"a", 5}, {"b", 9}, {"c", 5}, {"d", 1}, {"e", 9}})
        rows.push_back({.nickname = name, .score = score});
    RankScene::sortAlgorithm(rows, 0, 4);
    EXPECT_EQ(namesOf(rows), "ebcad");
}

class LeaderboardThreads : public support::GameTest {
protected:
    LeaderboardThreads() {
        skipTutorials();
        openMenu();
        zuviru::Settings::set(zuviru::Setting::LeaderboardServer, server.origin());
        zuviru::Settings::set(zuviru::Setting::GameDataServer, server.origin());
        server.on("/face.png", {200, files::read("animation/Rank/1.png").value()});
        server.on("/junk.png", {200, "no picture"});
        server.on("/AlonePostServlet", {200, "<resultCode>0</resultCode>"});
        serveList("Ann");
    }

    void serveList(const std::string& leader) {
        server.on("/LiuJiaoTopServlet",
                  {200, R"({"award":"7,8","awardCount":"30,5","topDt":"12","currList":[)" + row("Me", "200", "me") +
                            R"(],"list":[)" + row("%E5%B0%8F%E6%98%8E", "100", "", server.origin() + "/junk.png") +
                            ',' + row(leader, "900", "", server.origin() + "/face.png") + ',' +
                            row("Local", "50", "x", "file:///etc/http") + "]}"});
    }
    void download() {
        NetWork::getRankData(NetWork::kListsWithoutOwnRow);
        ASSERT_TRUE(
            waitFor([] { return rankScene().getUserData(kStarList) && rankScene().getUserData(kHexagonList); }));
    }

    support::LoopbackServer server;
};

TEST_F(LeaderboardThreads, ThePageWaitsThenShowsRowsAvatarsAndAPrizeThatIsClaimedOnce) {
    server.holdReplies();
    rankScene().rankMainPage(kStarList);
    advance(1);
    EXPECT_TRUE(showsKey("rankdataload"));
    EXPECT_THAT(server.waitForRequests(2)[0].decodedValue(),
                ::testing::MatchesRegex(
                    "action=getTop&pid=.*&chlid=.*&lsn=.*&appid=.*&phoneModel=.*&version=.*&grank=0&topType=10[12]"));
    server.releaseReplies();
    ASSERT_TRUE(waitFor([] { return rankScene().getUserData(3, kStarList).value_or(InfoData()).avatar != nullptr; }));
    advance(1.5f);

    EXPECT_TRUE(showsText("小明"));
    const auto* view = find<ScrollView>("layer1/sview");
    EXPECT_EQ(view->container()->childByTag(1)->find<Sprite>("pic")->frame().texture,
              rankScene().getUserData(1, kStarList)->avatar);
    EXPECT_EQ(view->container()->childByTag(3)->find<Sprite>("pic")->picture(), "animation/Rank/pic1.png");

    tap("layer1/liqu");
    EXPECT_EQ(savedBlock().diamondNum, 33);
    NetWork::sendRankData(kStarList);
    tap("Button_Cha");
    rankScene().rankMainPage(kStarList);
    EXPECT_EQ(find("layer1/liqu"), nullptr);

    tap("liujiao/lv");
    EXPECT_TRUE(find("layer2")->isVisible());
    tap("Button_Start");
    EXPECT_EQ(gameData().gameMode, GameMode::Hexagon);
}

TEST_F(LeaderboardThreads, AnUploadRefreshesItsListAndOnlyAReplyChangesOne) {
    download();
    serveList("Bea");
    rankScene().sumbitUserScore(4321, kStarList);
    ASSERT_TRUE(waitFor([] { return namesOf(rankScene().getRows(kStarList)).find("Bea") != std::string::npos; }));
    EXPECT_THAT(server.requests(), ::testing::Contains(::testing::Property(
                                       &support::Request::decodedValue, HasSubstr("topType=101&level=0&score=4321"))));
    EXPECT_THAT(server.requests(), ::testing::Contains(::testing::Property(&support::Request::decodedValue,
                                                                           HasSubstr("grank=7&topType=101"))));

    server.on("/LiuJiaoTopServlet", {500, ""});
    NetWork::sendRankData(kStarList);
    EXPECT_EQ(rankScene().getRows(kStarList).size(), 4U);
    server.on("/LiuJiaoTopServlet", {200, "<html>"});
    NetWork::sendRankData(kStarList);
    EXPECT_TRUE(rankScene().getRows(kStarList).empty());
}

TEST_F(LeaderboardThreads, TheSecondPageRanksThePlayersLocalBestAmongMadeUpPlayers) {
    download();
    gameData().tetrisModelData.bestScore = 7600;
    kz::openRankScene();
    const HokRank* page = shown<HokRank>().at(0);
    EXPECT_EQ(page->getSelfRank(0), 3);
    EXPECT_FALSE(find("selfnode")->isVisible());
    tap("Button_model/Button_td");
    EXPECT_TRUE(find("norank")->isShown());
    tap("Button_model/Button_fk");
    EXPECT_EQ(textOf("rank1/name"), "") << "there is no third list";
    tap("cha");
    EXPECT_TRUE(shown<HokRank>().empty());
}

TEST_F(LeaderboardThreads, ANicknameInAnyScriptIsDrawn) {
    const backend::Font& font = backend::Font::get("", 24);
    const std::vector<Color> missing = font.paint("\u0378").pixels; // No character, so no face has it.
    for (const char* name : {"Ж", "李", "Ω", "ש", "ع", "ë"})        // A letter of each script.
        EXPECT_NE(font.paint(name).pixels, missing) << name;
}

class RankPopUps : public support::GameTest {};

TEST_F(RankPopUps, FillUpPropsArePaidWhenChosenAndRefundedWhenPutBack) {
    boot();
    gameData().diamondNum = 25;
    rankScene().addUser({.isSelf = true, .nickname = "Me", .score = 900}, kFillUpList);
    payScene().fillupProp();
    tap("prop1/buy");
    tap("prop2/buy");
    EXPECT_TRUE(showsKey("PAY_RESULT_FAIL"));
    EXPECT_EQ(savedBlock().diamondNum, 15);
    EXPECT_EQ(savedBlock().fillPropChoice, (std::array{true, false, false}));
    tap("prop1/buy");
    EXPECT_EQ(savedBlock().diamondNum, 25);

    tap({240, 185});
    EXPECT_TRUE(find("ranklay/layer3")->isShown());
}

TEST_F(RankPopUps, TheInvitationLeadsToThePageWhoseCountdownRunsWithoutAServer) {
    boot();
    payScene().rankRoot();
    tap("sure");
    EXPECT_TRUE(savedBlock().rankInvited);
    const std::string before = textOf("countdown");
    advance(0.5f);
    EXPECT_LT(textOf("countdown"), before);
    tap("Button_Start");
    EXPECT_TRUE(showsKey("xieyi"));
}

} // namespace
