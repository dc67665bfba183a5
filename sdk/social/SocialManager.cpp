#include "sdk/social/SocialManager.h"

#include "sdk/core/Settings.h"
#include "sdk/social/SocialManagerImpl.h"

namespace zuviru::social {

void SocialManager::init() {
    SocialManagerImpl::getInstance()->init();
}

void SocialManager::setDefaultSocialAgent(SocialType agent) {
    SocialManagerImpl::getInstance()->setDefaultSocialAgent(agent);
}

bool SocialManager::isSupportSocialAgent(SocialType agent) {
    return SocialManagerImpl::getInstance()->isSupportSocialAgent(agent);
}

void SocialManager::openApplication() {
    SocialManagerImpl::getInstance()->openApplication();
}

void SocialManager::openApplication(SocialType agent) {
    SocialManagerImpl::getInstance()->openApplication(agent);
}

void SocialManager::login(const ResultCallback& callback) {
    SocialManagerImpl::getInstance()->login(callback);
}

void SocialManager::login(SocialType agent, const ResultCallback& callback) {
    SocialManagerImpl::getInstance()->login(agent, callback);
}

void SocialManager::login(SocialType agent, const StringMap& options, const ResultCallback& callback) {
    SocialManagerImpl::getInstance()->login(agent, options, callback);
}

void SocialManager::logout() {
    SocialManagerImpl::getInstance()->logout();
}

void SocialManager::logout(SocialType agent) {
    SocialManagerImpl::getInstance()->logout(agent);
}

SocialLoginResult* SocialManager::getLoginResult() {
    return SocialManagerImpl::getInstance()->getLoginResult();
}

SocialLoginResult* SocialManager::getLoginResult(SocialType agent) {
    return SocialManagerImpl::getInstance()->getLoginResult(agent);
}

SocialUserInfo* SocialManager::getUserInfo() {
    return SocialManagerImpl::getInstance()->getUserInfo();
}

SocialUserInfo* SocialManager::getUserInfo(SocialType agent) {
    return SocialManagerImpl::getInstance()->getUserInfo(agent);
}

void SocialManager::updateUserInfo(const ResultCallback& callback) {
    SocialManagerImpl::getInstance()->updateUserInfo(callback);
}

void SocialManager::updateUserInfo(SocialType agent, const ResultCallback& callback, UpdateInfoType kind) {
    SocialManagerImpl::getInstance()->updateUserInfo(agent, callback, kind);
}

void SocialManager::commitUserInfo() {
    SocialManagerImpl::getInstance()->commitUserInfo();
}

void SocialManager::commitUserInfo(SocialType agent) {
    SocialManagerImpl::getInstance()->commitUserInfo(agent);
}

void SocialManager::askPeopleForSomething(GameRequestActionType action, const std::vector<std::string>& ids,
                                          const std::string& firstText, const std::string& secondText, SocialType agent,
                                          const ResultCallback& callback) {
    SocialManagerImpl::getInstance()->askPeopleForSomething(action, ids, firstText, secondText, agent, callback);
}

void SocialManager::launchMiniProgram(SocialType agent, const std::string& id, const std::string& path) {
    SocialManagerImpl::getInstance()->launchMiniProgram(agent, id, path);
}

void SocialManager::launchPage(SocialType agent, const std::string& firstText, const std::string& secondText) {
    SocialManagerImpl::getInstance()->launchPage(agent, firstText, secondText);
}

void SocialManager::setLoginListener(LoginListener listener) {
    SocialManagerImpl::getInstance()->setLoginListener(std::move(listener));
}

StringMap SocialManager::getFriendListIds(SocialType agent) {
    return SocialManagerImpl::getInstance()->getFriendListIds(agent);
}

InvitableFriends SocialManager::getInviteFriendListIds(SocialType agent) {
    return SocialManagerImpl::getInstance()->getInviteFriendListIds(agent);
}

std::string SocialManager::getHeadimgUrlByOpenId(SocialType agent, const std::string& openId) {
    if (agent != SocialType::Facebook) {
        return {};
    }
    return Settings::url(Setting::SocialGraphServer, "/" + openId + "/picture?type=large");
}

} // namespace zuviru::social
