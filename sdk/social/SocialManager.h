#pragma once

#include "sdk/social/SocialResult.h"

#include <vector>

namespace zuviru::social {

/// Login, user information and friends, through the agents of the Java side.
/// Callbacks run on the Java thread that reports the result. A result that is handed out lives as long as the process.
class SocialManager {
public:
    static void init();

    /// The agent of the operations that are given none; WeChat at first.
    static void setDefaultSocialAgent(SocialType agent);
    [[nodiscard]] static bool isSupportSocialAgent(SocialType agent);

    static void openApplication();
    static void openApplication(SocialType agent);

    /// The callback hears of every login until another takes its place. The option "type" is the kind of login.
    static void login(const ResultCallback& callback);
    static void login(SocialType agent, const ResultCallback& callback);
    static void login(SocialType agent, const StringMap& options, const ResultCallback& callback);

    /// Also forgets what is known of the user and their friends.
    static void logout();
    static void logout(SocialType agent);

    /// With nothing to report, the result has the code 0.
    [[nodiscard]] static SocialLoginResult* getLoginResult();
    [[nodiscard]] static SocialLoginResult* getLoginResult(SocialType agent);
    [[nodiscard]] static SocialUserInfo* getUserInfo();
    [[nodiscard]] static SocialUserInfo* getUserInfo(SocialType agent);

    /// The callback is called at most once.
    static void updateUserInfo(const ResultCallback& callback);
    static void updateUserInfo(SocialType agent, const ResultCallback& callback, UpdateInfoType kind = {});

    static void commitUserInfo();
    static void commitUserInfo(SocialType agent);

    /// Sends a request to friends. The callback hears of every answer until another takes its place.
    static void askPeopleForSomething(GameRequestActionType action, const std::vector<std::string>& ids,
                                      const std::string& firstText, const std::string& secondText, SocialType agent,
                                      const ResultCallback& callback);

    static void launchMiniProgram(SocialType agent, const std::string& id, const std::string& path);
    static void launchPage(SocialType agent, const std::string& firstText, const std::string& secondText);

    static void setLoginListener(LoginListener listener);

    /// Only Facebook has friend lists and pictures.
    [[nodiscard]] static StringMap getFriendListIds(SocialType agent);
    [[nodiscard]] static InvitableFriends getInviteFriendListIds(SocialType agent);
    [[nodiscard]] static std::string getHeadimgUrlByOpenId(SocialType agent, const std::string& openId);
};

} // namespace zuviru::social
