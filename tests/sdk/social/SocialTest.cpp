#include "sdk/core/Settings.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/social/SocialManager.h"
#include "sdk/social/SocialManagerImplAndroid.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru::social {
namespace {

using support::JavaSide;
using testing::ElementsAre;
using testing::IsEmpty;
namespace java = support::java;

constexpr SocialType kWeChat = SocialType::WeChat;
constexpr SocialType kFacebook = SocialType::Facebook;

template <typename... Arguments>
void native(const char* name, const Arguments&... arguments) {
    ASSERT_TRUE(jni::callStatic("com/korvand/social/SocialManagerNative", name, arguments...));
}

StringMap user(const std::string& id) {
    return {{"retCode", "1"}, {"reason", "ok"}, {"openid", id}, {"nickname", "Kim"}, {"accesstoken", id + "-token"}};
}

/// Notes each result as "code reason".
ResultCallback noteIn(std::vector<std::string>& heard) {
    return [&heard](SocialRetCode code, const std::string& reason) {
        heard.push_back(intToString(static_cast<int>(code)) + " " + reason);
    };
}

class Social : public testing::TestWithParam<JavaSide> {
protected:
    void SetUp() override {
        support::startJvm(GetParam());
        SocialManager::init();
    }

    std::vector<std::string> heard;
};

INSTANTIATE_TEST_SUITE_P(, Social, testing::ValuesIn(support::kBothPaths), testing::PrintToStringParamName());

TEST_P(Social, EveryOperationReachesJavaWithItsArguments) {
    auto& android = dynamic_cast<SocialManagerImplAndroid&>(*SocialManagerImpl::getInstance());
    java::answer("SocialManagerNative.isSupportSocialAgent", "true");
    java::makeThrow("SocialManagerNative.isLogined");

    EXPECT_TRUE(SocialManager::isSupportSocialAgent(SocialType{9}));
    SocialManager::login(nullptr);
    SocialManager::setDefaultSocialAgent(kFacebook);
    SocialManager::openApplication();
    SocialManager::login(kWeChat, {{"type", "2"}}, nullptr);
    SocialManager::login(kWeChat, {}, nullptr);
    SocialManager::updateUserInfo(nullptr);
    SocialManager::updateUserInfo(kWeChat, nullptr, UpdateInfoType{4});
    SocialManager::askPeopleForSomething(GameRequestActionType{5}, {"a", "b"}, "one", "two", kFacebook, nullptr);
    SocialManager::launchMiniProgram(kWeChat, "id", "path");
    SocialManager::launchPage(kWeChat, "one", "two");
    SocialManager::commitUserInfo();
    SocialManager::logout();
    android.setUserInfo(kWeChat, {{"k", "v"}});
    EXPECT_FALSE(android.isLogined(kWeChat));

    std::vector<std::string> calls = java::calls();
    for (std::string& call : calls) {
        call.erase(0, call.find('.') + 1);
    }
    EXPECT_THAT(calls, ElementsAre("init()", "isSupportSocialAgent(9)", "login(1)", "openApplication(3)", "login(1, 2)",
                                   "login(1, 0)", "updateUserInfo(3, 0)", "updateUserInfo(1, 4)",
                                   "askPeopleForSomething(5, [a, b], one, two, 3)", "launchMiniProgram(1, id, path)",
                                   "launchPage(1, one, two)", "logout(3)", "setUserInfo(1, {k=v})", "isLogined(1)"));
}

TEST_P(Social, LoginAndAskCallbacksHearEveryResult) {
    const support::LogCapture log;
    SocialManager::login(noteIn(heard));
    native("nativeOnLoginResult", kWeChat, StringMap{{"retCode", "1"}, {"reason", "in"}});
    native("nativeOnLoginResult", kWeChat, StringMap{{"retCode", "-2"}});
    SocialManager::askPeopleForSomething({}, {}, "", "", kFacebook, noteIn(heard));
    native("nativeOnAskResult", StringMap{{"reason", "no code"}});
    native("nativeOnAskResult", StringMap{});

    EXPECT_THAT(heard, ElementsAre("1 in", "-2 ", "0 no code", "0 "));
    EXPECT_TRUE(log.mentions(GetParam() == JavaSide::FirstPath
                                 ? "SocialLog: Java_com_korvand_social_SocialManagerNative_nativeOnLoginResult"
                                 : "SocialLog: Java_androidx_appcompat_app_nat_qln_SMNat_nativeOnLoginResult"));
}

TEST_P(Social, TheFirstUserIsKeptUntilLogoutAndStaysValidAfterIt) {
    SocialManager::updateUserInfo(noteIn(heard));
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("first"));
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("ignored"));
    EXPECT_THAT(heard, ElementsAre("1 ok"));
    const SocialUserInfo* first = SocialManager::getUserInfo();
    EXPECT_EQ(first->getLoginStatus(), 2);

    int reportedStatus = 0;
    SocialManager::setLoginListener([&](SocialType, int status) { reportedStatus = status; });
    native("nativeOnLoginStatusChanged", kWeChat, 5);
    EXPECT_EQ(reportedStatus, 5);
    EXPECT_EQ(first->getLoginStatus(), 5);

    SocialManager::logout();
    EXPECT_EQ(SocialManager::getUserInfo()->getAccessToken(), "");
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("second"));
    EXPECT_EQ(SocialManager::getUserInfo()->getAccessToken(), "second-token");
    EXPECT_EQ(first->getAccessToken(), "first-token");
}

TEST_P(Social, WithoutAReportedSuccessJavaIsAsked) {
    const SocialLoginResult* nothing = SocialManager::getLoginResult();
    java::answerMap("SocialManagerNative.getLoginResult", {{"retCode", "1"}, {"loginType", "4"}});
    java::answerMap("SocialManagerNative.getUserInfo", user("asked"));
    native("nativeOnUpdateUserInfoFinish", kWeChat, StringMap{{"retCode", "7"}, {"reason", "failed"}});

    EXPECT_EQ(SocialManager::getLoginResult()->getLoginType(), 4);
    EXPECT_EQ(nothing->getRetCode(), SocialRetCode{0});
    EXPECT_EQ(SocialManager::getUserInfo()->getAccountId(), "asked");
    EXPECT_EQ(SocialManager::getUserInfo(), SocialManager::getUserInfo());
}

TEST_P(Social, AUserRecordThatDoesNotParseIsReportedButNotKept) {
    SocialManager::updateUserInfo(noteIn(heard));
    StringMap nameless = user("half");
    nameless.erase("nickname");
    native("nativeOnUpdateUserInfoFinish", kWeChat, nameless);
    EXPECT_THAT(heard, ElementsAre("1 ok"));

    java::answerMap("SocialManagerNative.getUserInfo", user("asked"));
    EXPECT_EQ(SocialManager::getUserInfo()->getAccountId(), "asked");
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("whole"));
    EXPECT_EQ(SocialManager::getUserInfo()->getAccountId(), "whole");
}

TEST_P(Social, OnlyFacebooksFirstListsAreKeptUntilLogout) {
    for (const SocialType agent : {kWeChat, kFacebook}) {
        for (const char* report : {"nativeOnUpdateFriendInfoFinish", "nativeOnUpdateInviteFriendInfoFinish"}) {
            native(report, agent, StringMap{{"1", "Annhttps://a.test/https"}, {"2", "Bo"}});
            native(report, agent, StringMap{{"3", "Late"}});
        }
    }
    EXPECT_THAT(SocialManager::getFriendListIds(kWeChat), IsEmpty());
    EXPECT_THAT(SocialManager::getInviteFriendListIds(kWeChat), IsEmpty());
    EXPECT_EQ(SocialManager::getFriendListIds(kFacebook).size(), 2u);
    EXPECT_EQ(SocialManager::getInviteFriendListIds(kFacebook),
              (InvitableFriends{{"1", {"Ann", "https://a.test/https"}}, {"2", {"Bo", ""}}}));

    SocialManager::logout(kFacebook);
    EXPECT_THAT(SocialManager::getFriendListIds(kFacebook), IsEmpty());
    EXPECT_THAT(SocialManager::getInviteFriendListIds(kFacebook), IsEmpty());
}

TEST_P(Social, AOneShotCallbackRunsOnceAmongRacingThreadsAndMayAskAgain) {
    std::atomic<int> count = 0;
    SocialManager::updateUserInfo([&](SocialRetCode, const std::string&) { ++count; });
    support::onThreads(6, [](int) {
        SocialManager::init();
        native("nativeOnUpdateUserInfoFinish", kWeChat, user("racer"));
        native("nativeOnLoginStatusChanged", kWeChat, 3);
        EXPECT_THAT(SocialManager::getUserInfo()->getAccountId(), testing::AnyOf("racer", ""));
        SocialManager::logout();
    });
    EXPECT_EQ(count, 1);

    SocialManager::updateUserInfo(
        [&](SocialRetCode, const std::string&) { SocialManager::updateUserInfo(noteIn(heard)); });
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("a"));
    native("nativeOnUpdateUserInfoFinish", kWeChat, user("b"));
    EXPECT_THAT(heard, ElementsAre("1 ok"));
}

TEST(SocialUserInfo, NeedsACodeAReasonAnIdAndAName) {
    StringMap map = user("id");
    map.insert({{"country", "c"}, {"province", "p"}, {"city", "t"}, {"headimgUrl", "u"}, {"sex", "2x"}, {"more", "m"}});
    SocialUserInfo info;
    ASSERT_TRUE(info.parse(map));
    EXPECT_THAT((std::vector{info.getUserName(), info.getCounty(), info.getProvince(), info.getCity(),
                             info.getHeadImgUrl(), intToString(info.getSex()), info.getValue("more")}),
                ElementsAre("Kim", "c", "p", "t", "u", "2", "m"));

    for (const char* required : {"retCode", "reason", "openid", "nickname"}) {
        StringMap partial = map;
        partial.erase(required);
        SocialUserInfo unfinished;
        EXPECT_FALSE(unfinished.parse(partial)) << required;
        EXPECT_EQ(unfinished.getAccessToken(), "");
    }
}

TEST(SocialPictures, OnlyFacebookHasThem) {
    Settings::set(Setting::SocialGraphServer, "graph.test");
    EXPECT_EQ(SocialManager::getHeadimgUrlByOpenId(kFacebook, "42"), "http://graph.test/42/picture?type=large");
    EXPECT_EQ(SocialManager::getHeadimgUrlByOpenId(kWeChat, "42"), "");
}

TEST(SocialWithoutItsJavaClass, DoesNothing) {
    support::startJvm(JavaSide::Missing);
    SocialManager::init();
    SocialManager::login([](SocialRetCode, const std::string&) { FAIL(); });
    EXPECT_FALSE(SocialManager::isSupportSocialAgent(kWeChat));
    EXPECT_EQ(SocialManager::getLoginResult()->getRetCode(), SocialRetCode{0});
}

TEST(SocialOnADesktop, ReportsFailure) {
    support::startJvm(JavaSide::Desktop);
    SocialManager::init();
    std::vector<std::string> heard;
    SocialManager::login(noteIn(heard));
    SocialManager::updateUserInfo(noteIn(heard));
    SocialManager::askPeopleForSomething({}, {}, "", "", kFacebook, noteIn(heard));
    EXPECT_FALSE(SocialManager::isSupportSocialAgent(kWeChat));
    EXPECT_EQ(heard, std::vector<std::string>(3, "-1 Not available on a desktop"));
}

} // namespace
} // namespace zuviru::social
