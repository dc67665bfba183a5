#pragma once

#include "sdk/social/SocialManagerImpl.h"

namespace zuviru::social {

/// Hands the operations to the Java class `SocialManagerNative`. Until `init` has found it, they are skipped.
class SocialManagerImplAndroid final : public SocialManagerImpl {
public:
    void init() override;
    bool isSupportSocialAgent(SocialType agent) override;
    void openApplication(SocialType agent) override;
    void login(SocialType agent, const ResultCallback& callback) override;
    void login(SocialType agent, const StringMap& options, const ResultCallback& callback) override;
    void logout(SocialType agent) override;
    void updateUserInfo(SocialType agent, const ResultCallback& callback, UpdateInfoType kind) override;
    void launchMiniProgram(SocialType agent, const std::string& id, const std::string& path) override;
    void launchPage(SocialType agent, const std::string& firstText, const std::string& secondText) override;
    void askPeopleForSomething(GameRequestActionType action, const std::vector<std::string>& ids,
                               const std::string& firstText, const std::string& secondText, SocialType agent) override;

    /// Each asks Java when no success has been reported, and so never answers null.
    SocialLoginResult* getLoginResult(SocialType agent) override;
    SocialUserInfo* getUserInfo(SocialType agent) override;

    [[nodiscard]] bool isLogined(SocialType agent);
    void setUserInfo(SocialType agent, const StringMap& info);
};

} // namespace zuviru::social
