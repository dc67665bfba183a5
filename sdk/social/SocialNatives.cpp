#include "sdk/core/jni/Native.h"
#include "sdk/social/SocialManagerImpl.h"

#define SOCIAL_NATIVE (com_korvand_social_SocialManagerNative, androidx_appcompat_app_nat_qln_SMNat)

namespace zuviru::social {

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnLoginResult, (SocialType, agent), (StringMap, result)) {
    logPrintTag(kLogTag, "%s", call.symbol);
    SocialManagerImpl::getInstance()->onLoginFinish(agent, result);
}

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnUpdateUserInfoFinish, (SocialType, agent), (StringMap, info)) {
    logPrintTag(kLogTag, "%s", call.symbol);
    SocialManagerImpl::getInstance()->onUpdateUserInfoFinish(agent, info);
}

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnUpdateFriendInfoFinish, (SocialType, agent), (StringMap, friends)) {
    SocialManagerImpl::getInstance()->onUpdateFriendInfoFinish(agent, friends);
}

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnUpdateInviteFriendInfoFinish, (SocialType, agent), (StringMap, friends)) {
    SocialManagerImpl::getInstance()->onUpdateInviteFriendInfoFinish(agent, friends);
}

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnAskResult, (StringMap, map)) {
    SocialResult result;
    result.parse(map);
    SocialManagerImpl::getInstance()->onAskFinish(result.getRetCode(), result.getReason());
}

ZUVIRU_NATIVE(SOCIAL_NATIVE, void, nativeOnLoginStatusChanged, (SocialType, agent), (int, status)) {
    logPrintTag(kLogTag, "%s", call.symbol);
    SocialManagerImpl::getInstance()->onLoginStatusChanged(agent, status);
}

} // namespace zuviru::social
