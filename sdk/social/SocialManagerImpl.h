#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/social/SocialResult.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zuviru::social {

/// Behind `SocialManager`: the game's callbacks, and what is known of each agent's user. Safe from any thread.
/// A subclass adds the platform's half of the virtual operations.
class SocialManagerImpl {
public:
    static SocialManagerImpl* getInstance();
    virtual ~SocialManagerImpl() = default;

    virtual void init() {}
    virtual bool isSupportSocialAgent(SocialType) { return true; }
    virtual void openApplication(SocialType) {}
    virtual void login(SocialType agent, const ResultCallback& callback);
    virtual void login(SocialType agent, const StringMap& options, const ResultCallback& callback);
    virtual void logout(SocialType agent);
    virtual void updateUserInfo(SocialType agent, const ResultCallback& callback, UpdateInfoType kind);
    virtual void commitUserInfo(SocialType) {}
    virtual void launchMiniProgram(SocialType, const std::string& /*id*/, const std::string& /*path*/) {}
    virtual void launchPage(SocialType, const std::string&, const std::string&) {}
    virtual void askPeopleForSomething(GameRequestActionType, const std::vector<std::string>& /*ids*/,
                                       const std::string&, const std::string&, SocialType) {}

    /// A login result goes to the callback and is not kept, so only the platform can give one back.
    virtual SocialLoginResult* getLoginResult(SocialType) { return nullptr; }

    /// The information that was reported for the agent, when it was a success.
    virtual SocialUserInfo* getUserInfo(SocialType agent);

    void setDefaultSocialAgent(SocialType agent) { mDefaultAgent = agent; }
    void openApplication() { openApplication(mDefaultAgent); }
    void login(const ResultCallback& callback) { login(mDefaultAgent, callback); }
    void logout() { logout(mDefaultAgent); }
    void updateUserInfo(const ResultCallback& callback) { updateUserInfo(mDefaultAgent, callback, {}); }
    void commitUserInfo() { commitUserInfo(mDefaultAgent); }
    SocialLoginResult* getLoginResult() { return getLoginResult(mDefaultAgent); }
    SocialUserInfo* getUserInfo() { return getUserInfo(mDefaultAgent); }

    void askPeopleForSomething(GameRequestActionType action, const std::vector<std::string>& ids,
                               const std::string& firstText, const std::string& secondText, SocialType agent,
                               const ResultCallback& callback);
    void setLoginListener(LoginListener listener) { mLoginListener.set(std::move(listener)); }
    [[nodiscard]] StringMap getFriendListIds(SocialType agent);
    [[nodiscard]] InvitableFriends getInviteFriendListIds(SocialType agent);

    // The platform's reports. Of an agent's user information and lists, the first since its last logout is kept.

    void onLoginFinish(SocialType agent, const StringMap& map);
    void onUpdateUserInfoFinish(SocialType agent, const StringMap& map);
    void onUpdateFriendInfoFinish(SocialType agent, const StringMap& map);
    void onUpdateInviteFriendInfoFinish(SocialType agent, const StringMap& map);
    void onAskFinish(SocialRetCode code, const std::string& reason);
    void onLoginStatusChanged(SocialType agent, int status);

protected:
    /// Each gives an owner to a result that the platform was asked for.
    SocialLoginResult* keepLoginResult(SocialType agent, const StringMap& map);
    SocialUserInfo* keepUserInfo(SocialType agent, const StringMap& map);

private:
    /// Results with the maps they were read from, so that asking again and again takes no more memory.
    template <typename Result>
    using ReadBacks = std::list<std::pair<StringMap, Result>>;

    /// What is known of one agent's user, up to their logout.
    struct Account {
        std::unique_ptr<SocialUserInfo> userInfo;
        std::optional<StringMap> friends;
        std::optional<InvitableFriends> invitableFriends;
        ReadBacks<SocialLoginResult> loginReadBacks;
        ReadBacks<SocialUserInfo> userInfoReadBacks;
    };

    struct Accounts {
        std::map<SocialType, Account> current;
        std::list<Account> former; ///< Kept only because the game may still point into them.
    };

    template <typename Function>
    auto withAccount(SocialType agent, Function function) {
        return mAccounts.with([&](Accounts& accounts) { return function(accounts.current[agent]); });
    }

    std::atomic<SocialType> mDefaultAgent = SocialType::WeChat;
    Guarded<LoginListener> mLoginListener;
    Guarded<ResultCallback> mAskCallback;
    Guarded<ResultCallback> mLoginCallback;
    Guarded<ResultCallback> mUserInfoCallback;
    Guarded<Accounts> mAccounts;
};

} // namespace zuviru::social
