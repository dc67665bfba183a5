#include "sdk/social/SocialManagerImpl.h"

#include "sdk/core/Log.h"

#include <algorithm>

namespace zuviru::social {
namespace {

void report(const ResultCallback& callback, const StringMap& map) {
    if (callback) {
        SocialResult result;
        result.parse(map);
        callback(result.getRetCode(), result.getReason());
    }
}

/// Java joins each friend's name and the address of their picture with nothing in between.
InvitableFriends splitNamesFromAddresses(const StringMap& map) {
    InvitableFriends friends;
    for (const auto& [id, text] : map) {
        const std::size_t address = std::min(text.find("https"), text.size());
        friends[id] = {text.substr(0, address), text.substr(address)};
    }
    return friends;
}

template <typename Result>
Result* keep(std::list<std::pair<StringMap, Result>>& kept, const StringMap& map) {
    for (auto& [source, result] : kept) {
        if (source == map) {
            return &result;
        }
    }
    auto& [source, result] = kept.emplace_back();
    source = map;
    result.parse(map);
    return &result;
}

} // namespace

void SocialManagerImpl::login(SocialType, const ResultCallback& callback) {
    mLoginCallback.set(callback);
}

void SocialManagerImpl::login(SocialType, const StringMap&, const ResultCallback& callback) {
    mLoginCallback.set(callback);
}

void SocialManagerImpl::logout(SocialType agent) {
    mAccounts.with([agent](Accounts& accounts) {
        if (auto account = accounts.current.extract(agent)) {
            accounts.former.push_back(std::move(account.mapped()));
        }
    });
}

void SocialManagerImpl::updateUserInfo(SocialType, const ResultCallback& callback, UpdateInfoType) {
    mUserInfoCallback.set(callback);
}

SocialUserInfo* SocialManagerImpl::getUserInfo(SocialType agent) {
    SocialUserInfo* info = withAccount(agent, [](Account& account) { return account.userInfo.get(); });
    return info && info->getRetCode() == SocialRetCode::Success ? info : nullptr;
}

void SocialManagerImpl::askPeopleForSomething(GameRequestActionType action, const std::vector<std::string>& ids,
                                              const std::string& firstText, const std::string& secondText,
                                              SocialType agent, const ResultCallback& callback) {
    mAskCallback.set(callback);
    askPeopleForSomething(action, ids, firstText, secondText, agent);
}

StringMap SocialManagerImpl::getFriendListIds(SocialType agent) {
    return withAccount(agent, [](Account& account) { return account.friends.value_or(StringMap()); });
}

InvitableFriends SocialManagerImpl::getInviteFriendListIds(SocialType agent) {
    return withAccount(agent, [](Account& account) { return account.invitableFriends.value_or(InvitableFriends()); });
}

void SocialManagerImpl::onLoginFinish(SocialType, const StringMap& map) {
    report(mLoginCallback.get(), map);
}

void SocialManagerImpl::onUpdateUserInfoFinish(SocialType agent, const StringMap& map) {
    // A half-read record would pass for the account until logout; only a whole one is kept.
    if (auto info = std::make_unique<SocialUserInfo>(); info->parse(map)) {
        withAccount(agent, [&](Account& account) {
            if (!account.userInfo) {
                account.userInfo = std::move(info);
            }
        });
    }
    report(mUserInfoCallback.take(), map);
}

void SocialManagerImpl::onUpdateFriendInfoFinish(SocialType agent, const StringMap& map) {
    withAccount(agent, [&](Account& account) {
        if (agent == SocialType::Facebook && !account.friends) {
            account.friends = map;
        }
    });
}

void SocialManagerImpl::onUpdateInviteFriendInfoFinish(SocialType agent, const StringMap& map) {
    withAccount(agent, [&](Account& account) {
        if (agent == SocialType::Facebook && !account.invitableFriends) {
            account.invitableFriends = splitNamesFromAddresses(map);
        }
    });
}

void SocialManagerImpl::onAskFinish(SocialRetCode code, const std::string& reason) {
    if (const ResultCallback callback = mAskCallback.get()) {
        callback(code, reason);
    }
}

void SocialManagerImpl::onLoginStatusChanged(SocialType agent, int status) {
    logPrintTag(kLogTag, "onLoginStatusChanged");
    const bool wasReported = withAccount(agent, [](Account& account) { return account.userInfo != nullptr; });
    if (SocialUserInfo* info = wasReported ? getUserInfo(agent) : nullptr) {
        info->setLoginStatus(status);
    }
    if (const LoginListener listener = mLoginListener.get()) {
        listener(agent, status);
    }
}

SocialLoginResult* SocialManagerImpl::keepLoginResult(SocialType agent, const StringMap& map) {
    return withAccount(agent, [&](Account& account) { return keep(account.loginReadBacks, map); });
}

SocialUserInfo* SocialManagerImpl::keepUserInfo(SocialType agent, const StringMap& map) {
    return withAccount(agent, [&](Account& account) { return keep(account.userInfoReadBacks, map); });
}

} // namespace zuviru::social
