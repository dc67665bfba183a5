/*
 * Checks the cash client from both ends: the signed JSON it posts to a loopback HTTPS server, and
 * the results it hands to C++ callbacks or to Java. The fixture points three server settings at
 * different paths of one loopback server, so the path of a request tells which setting was used.
 * Requests run in the background, so a test has to settle before it reads a result or lets a
 * captured local go. The record tests at the end feed parsed JSON straight to CashRecords.
 */
#include "sdk/cash/Cash.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Json.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/jni/JniHelper.h"
#include "sdk/core/jni/StaticMethod.h"
#include "tests/support/Chance.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <latch>

namespace zuviru {
namespace {

using support::JavaSide;
using testing::ElementsAre;
namespace java = support::java;

constexpr const char* kBalancePath = "/cash/diamondtotalpoint/v4";
constexpr const char* kDiamondPath = "/cash/diamondtotalpoint/v3";

/// "name=value name=value", in order, with nested objects in braces.
std::string membersOf(const Tree& object) {
    std::string text;
    for (const auto& [name, value] : object) {
        // A value without children is written as its text, so an empty object looks the same as an
        // empty string. The member params, holding online with 120, becomes params={online=120}.
        text += (text.empty() ? "" : " ") + name + "=" + (value.empty() ? value.data() : "{" + membersOf(value) + "}");
    }
    return text;
}

// The digest covers the device and app identifiers, then the request's own values, then the salt
// from SetUp. Nothing separates the values, so their order matters: a balance of 120 with -3
// videos is signed as IMEI120-3.
std::string signOf(const std::string& values) {
    return "sign=" + md5Hex("LSNAPPIDPRJID" + values + "saltsalt");
}

template <typename... Arguments>
void native(const char* name, const Arguments&... arguments) {
    ASSERT_TRUE(jni::callStatic("com/korvand/core/kinetic/jni/CashNative", name, arguments...));
    support::settle();
}

class CashClient : public testing::Test {
protected:
    void SetUp() override {
        // SetUp runs on the finished object, so this call reaches the override in CashNatives and
        // starts the Java side of the test's parameter.
        support::startPhone(side());
        server.trustCertificate();
        Settings::set(Setting::CashServer, server.origin() + "/cash");
        Settings::set(Setting::SecondCashServer, server.origin() + "/second");
        Settings::set(Setting::EventServer, server.origin() + "/event");
        Settings::set(Setting::CashSalt, "saltsalt");
    }

    [[nodiscard]] virtual JavaSide side() const { return JavaSide::FirstPath; }

    // Compares the newest request only, so call it before sending the next one. The body must be
    // base64 of JSON whose members stand in exactly this order, starting with the three that are
    // added here.
    void expectRequest(const std::string& path, const std::string& members) {
        support::settle();
        const support::Request request = server.waitForRequests(1).back();
        EXPECT_EQ(request.path, path);
        EXPECT_EQ(valueOrEmpty(request.headers, "content-type"), "application/octet-stream");
        EXPECT_EQ(membersOf(parseJson(base64Decode(request.body).value())), "pid=PRJID lsn=LSN appid=APPID " + members);
    }

    Cash* cash = Cash::getInstance();
    support::LoopbackServer server{support::LoopbackServer::Scheme::Https};
};

class CashNatives : public CashClient, public testing::WithParamInterface<JavaSide> {
    [[nodiscard]] JavaSide side() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, CashNatives, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

TEST_P(CashNatives, EachSendsItsSignedMembersInOrderToTheChosenServer) {
    native("nativeReportBalance", 120, -3);
    expectRequest(kBalancePath,
                  "imei=IMEI redBalance=120 videoNums=-3 " + signOf("IMEI120-3") + " package=PACKAGENAME");
    native("nativeGetCashCfg");
    expectRequest("/cash/redpackDraw/v1", "imei=IMEI isNewUser=true " + signOf("IMEItrue"));
    // The first request marks the user as known. A separate Preferences object reads the mark, and
    // the next request sends isNewUser=false because of it.
    EXPECT_EQ(Preferences("ZuviruPrefs.xml").getValue("cash_isNewUser", 0), 1);

    // Domain type 5 selects the second server and -3 goes back to the first. The event below goes
    // to the event server even while type 5 is in force.
    native("nativeSetDomainType", 5);
    native("nativeGetCashCfg");
    expectRequest("/second/redpackDraw/v1", "imei=IMEI isNewUser=false " + signOf("IMEIfalse"));
    native("nativeCustomerEvent", "online", "120");
    expectRequest("/event/v2/eventpostpoint",
                  "imei=IMEI eventId=online " + signOf("IMEIonline") + " params={online=120}");

    native("nativeSetDomainType", -3);
    // The amount is sent and signed with two decimals, so 0.5 becomes 0.50. The type, package and
    // way of withdrawal follow the signature and are not part of it.
    native("nativeCashMoney", 3, "who", "token", 1, 0.5f);
    expectRequest("/cash/redpackwithdraw/v4", "imei=IMEI openid=who accessToken=token amount=0.50 " +
                                                  signOf("IMEIwhotoken0.50") +
                                                  " type=3 package=PACKAGENAME withdrawType=alipay");
    std::string types;
    for (const java::Arguments& result : java::argumentsOf("CashNative.responseCashCallBack")) {
        types += result.at(2);
    }
    // The third argument of each result names its kind of request: 1 for the balance, 2 for each
    // of the two configurations, 0 for the event and 3 for the withdrawal.
    EXPECT_EQ(types, "12203");
}

TEST_F(CashClient, TheAndroidIdStandsInForAMissingImeiExceptInEvents) {
    java::answer("Utils.getImei", "");
    Cash::domainType = 1;
    // The float 0.1 travels as 0.100000001 in the body but is signed as 0.1, and the user tag is
    // left out of the signature. Domain type 1 still means the first server.
    cash->reportDiamond(7, 0, 0.1f, 9, nullptr);
    expectRequest(kDiamondPath, "imei=ANDROIDID coins=7 pieceA=0 pieceB=0.100000001 userTag=9 " +
                                    signOf("ANDROIDID700.1") + " package=PACKAGENAME");
    // The dot in the key acts as a path separator, so a.b becomes an object a with a member b. The
    // missing IMEI stays empty here and adds nothing to the signed text.
    cash->customerEvent("id", StringMap{{"a.b", "c"}});
    expectRequest("/event/v2/eventpostpoint", "imei= eventId=id " + signOf("id") + " params={a={b=c}}");
    EXPECT_THAT(java::calls("CashNative"), testing::IsEmpty()) << "Java has not asked for results";
}

// Status 0 means error code zero and status 1 another code, where errmsg wins over msg. Status 2
// covers replies without a usable code, including a 404 whose body looks fine; C++ then hears -1
// and an empty message.
TEST_F(CashClient, EveryReplyEndsInAStatusAndACode) {
    const struct {
        support::Reply reply;
        std::string status, codeAndMessage;
    } cases[] = {
        {{.body = R"({"error": 0, "msg": "fine"})"}, "0", "0 fine"},
        {{.body = R"({"error": "5", "msg": "no", "errmsg": "poor"})"}, "1", "5 poor"},
        {{.status = 404, .body = R"({"error": 0})"}, "2", "-1 "},
        {{.body = ""}, "2", "-1 "},
        {{.body = "<html>"}, "2", "-1 "},
        {{.body = R"({"msg": "no code"})"}, "2", "-1 "},
        {{.body = R"({"error": "none"})"}, "2", "-1 "},
    };
    for (const auto& [reply, status, codeAndMessage] : cases) {
        server.on(kBalancePath, reply);
        java::forgetCalls();
        std::string heard;
        // This request and the native below get the same reply, one answering to C++ and one to
        // Java. The settling inside native() lets both end before heard is read and leaves scope.
        cash->report(server.origin() + kBalancePath, "body", [&](int code, const std::string& message, const Tree&) {
            heard = intToString(code) + " " + message;
        });
        native("nativeReportBalance", 1, 1);

        EXPECT_EQ(heard, codeAndMessage) << reply.body;
        EXPECT_THAT(java::argumentsOf("CashNative.responseCashCallBack"),
                    ElementsAre(ElementsAre(status == "2" ? "net error" : reply.body, status, "1")));
    }
}

TEST_F(CashClient, AOneShotCallbackGetsExactlyOneOfManyResults) {
    // Results go to Java only once its class has been set up; the earlier test without this step
    // sees no calls.
    Cash::initJavaClass();
    std::atomic<int> heard = 0;
    cash->setResponseCallBack([&](const std::string&, int, int) { ++heard; });
    // Passing nullptr does not take the waiting callback away. Of the eight results, one goes to
    // the callback and the other seven to Java.
    cash->setResponseCallBack(nullptr);
    support::onThreads(8, [this](int) { cash->responseCallBack("reply", 0, 1); });
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(java::calls("CashNative").size(), 7u);
}

TEST_F(CashClient, APoolThreadIsDetachedAgainOnceItsResultReachesJava) {
    server.on(kBalancePath, {.body = R"({"error": 0})"});
    constexpr int kWorkers = ThreadPool::kWorkerCount;
    for (int report = 0; report < kWorkers; ++report) {
        native("nativeReportBalance", 1, 1);
    }
    ASSERT_EQ(java::argumentsOf("CashNative.responseCashCallBack").size(), std::size_t{kWorkers});

    // Holding every worker at once makes each of them show whether it is still attached.
    std::latch allWorkers(kWorkers);
    std::atomic<int> attached = 0;
    for (int worker = 0; worker < kWorkers; ++worker) {
        ThreadPool::getInstance()->addTask([&] {
            allWorkers.arrive_and_wait();
            void* env = nullptr;
            // GetEnv answers JNI_EDETACHED on a thread that the VM does not know, so each worker
            // still attached adds one.
            attached += jni::getJavaVM()->GetEnv(&env, JNI_VERSION_1_4) != JNI_EDETACHED;
        });
    }
    // The jobs hold references to the latch and the counter, so they must end before this scope
    // does.
    ThreadPool::getInstance()->waitUntilIdle();
    EXPECT_EQ(attached, 0);
}

TEST_F(CashClient, TheAccessTokenStaysOutOfTheLog) {
    const support::LogCapture log;
    native("nativeCashMoney", 3, "who", "token", 2, 1.0f);
    const std::string body = server.waitForRequests(1)[0].body;
    EXPECT_EQ(parseJson(base64Decode(body).value()).get("withdrawType", ""), "wechat");
    // Finding the path proves that the request was logged at all, which gives the two absences
    // below their meaning. The encoded body is checked as well, because decoding it would give the
    // token back.
    EXPECT_TRUE(log.mentions("/redpackwithdraw/v4"));
    EXPECT_FALSE(log.mentions(body.substr(0, 20)));
    EXPECT_FALSE(log.mentions("token"));
}

TEST_F(CashClient, ADiamondReportFillsTheRecordsAndThenCallsBack) {
    const auto outcomeOf = [this](const std::string& reply) {
        server.on(kDiamondPath, {.body = reply});
        std::vector<int> outcome;
        // The callback reads the records itself, so the order is tested too: they must be filled
        // before it runs. A lost callback would leave the outcome empty.
        cash->reportDiamond(1, 1, 1, 1, [&](int code, const std::string&) {
            outcome = {code, cash->getRecords().loginDays};
        });
        support::settle();
        return outcome;
    };
    EXPECT_THAT(outcomeOf(R"({"error": 0, "data": {"loginDays": 4}})"), ElementsAre(0, 4));
    // A loginDays that is no number turns the code into -1 despite error 0, and the earlier 4
    // stays.
    EXPECT_THAT(outcomeOf(R"({"error": 0, "data": {"loginDays": "many"}})"), ElementsAre(-1, 4));
}

TEST(CashRecords, AReplyChangesOnlyWhatItNames) {
    CashRecords records;
    // An incomplete hbConfig throws and leaves even the member it did name unchanged.
    EXPECT_THROW(records.read(parseJson(R"({"hbConfig": {"isOpen": 1}})")), boost::property_tree::ptree_error);
    EXPECT_FALSE(records.hbConfig.isOpen);

    // With a withdrawal history at the top and another inside data, the top one wins. An isOpen of
    // 2 counts as true, and amounts in the history keep their text, so 1.00 does not become 1.
    records.read(parseJson(R"({
        "resCoins": 30, "hbConfig": {"isOpen": 2, "totalMoney": 1.5, "hbMoney": "0.30"},
        "withdrawHistory": [{"date": "top", "amount": 1.00, "desc": "d"}],
        "data": {"descriptionUrl": "rules", "withdrawHistory": [{"date": "inner", "amount": 2, "desc": ""}],
                 "withdrawActivity": [{"isComplete": 1, "amount": 0.5, "desc": "a", "type": 2},
                                      {"isComplete": false, "amount": 5, "desc": "b", "type": 3}]}})"));
    records.read(parseJson(R"({"data": {"loginDays": 2}})"));

    EXPECT_THAT(records.hbConfig, testing::FieldsAre(true, 1.5f, "0.30", true));
    EXPECT_THAT(records.withdrawHistory, ElementsAre(testing::FieldsAre("top", "1.00", "d")));
    EXPECT_THAT(records.withdrawActivity,
                ElementsAre(testing::FieldsAre(true, 0.5f, "a", 2), testing::FieldsAre(false, 5.0f, "b", 3)));
    EXPECT_EQ(std::tie(records.resCoins, records.loginDays, records.descriptionUrl, records.hasData),
              std::make_tuple(30, 2, "rules", true));

    // A list that is named but empty clears the old one, whereas the reply before it left the list
    // out and so kept it.
    records.read(parseJson(R"({"data": {"withdrawHistory": []}})"));
    EXPECT_THAT(records.withdrawHistory, testing::IsEmpty());
}

TEST_F(CashClient, AMutatedReplyStillEndsItsRequest) {
    support::Chance chance;
    for (int round = 0; round < support::Chance::rounds(30); ++round) {
        server.on(kDiamondPath,
                  {.body = chance.mutated(R"({"error": 0, "msg": "fine", "data": {"coins": 12, "pieceA": 0.5}})")});
        int answers = 0;
        // Whatever the damage does to the reply, the callback must come exactly once: neither a
        // lost nor a doubled answer passes.
        cash->reportDiamond(7, 0, 0.1f, 9, [&answers](int, const std::string&) { ++answers; });
        support::settle();
        ASSERT_EQ(answers, 1);
    }
}

} // namespace
} // namespace zuviru
