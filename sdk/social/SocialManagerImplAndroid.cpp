#include "sdk/social/SocialManagerImplAndroid.h"

#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/StaticMethod.h"

namespace zuviru::social {
namespace {

using jni::StaticMethod;
using std::string;

constexpr const char* kLoginWithTypeLabel = "login_type_2";

namespace java {

constinit jni::JavaClass bridge("com/korvand/social/SocialManagerNative");
constinit StaticMethod<void()> init(bridge, "init");
constinit StaticMethod<bool(SocialType)> isSupportSocialAgent(bridge, "isSupportSocialAgent");
constinit StaticMethod<void(SocialType)> openApplication(bridge, "openApplication");
constinit StaticMethod<void(SocialType)> login(bridge, "login");
constinit StaticMethod<void(SocialType, int)> loginWithType(bridge, "login");
constinit StaticMethod<void(SocialType)> logout(bridge, "logout");
constinit StaticMethod<bool(SocialType)> isLogined(bridge, "isLogined");
constinit StaticMethod<void(SocialType, UpdateInfoType)> updateUserInfo(bridge, "updateUserInfo");
constinit StaticMethod<StringMap(SocialType)> getLoginResult(bridge, "getLoginResult");
constinit StaticMethod<StringMap(SocialType)> getUserInfo(bridge, "getUserInfo");
constinit StaticMethod<void(SocialType, StringMap)> setUserInfo(bridge, "setUserInfo");
constinit StaticMethod<void(GameRequestActionType, std::vector<string>, string, string, SocialType)>
    askPeopleForSomething(bridge, "askPeopleForSomething");
constinit StaticMethod<void(SocialType, string, string)> launchMiniProgram(bridge, "launchMiniProgram");
constinit StaticMethod<void(SocialType, string, string)> launchPage(bridge, "launchPage");

} // namespace java

template <typename Method>
void resolveAs(const char* label, Method& method) {
    method.resolve();
    logPrintTag(kLogTag, "jmethodID_SocialManagerNative_%s = %p", label, method.id());
}

template <typename... Methods>
void resolve(Methods&... methods) {
    (resolveAs(methods.name(), methods), ...);
}

/// The line is logged only for a call that reaches Java.
template <typename Method, typename... Arguments>
auto callLogging(const string& line, const Method& method, const Arguments&... arguments) {
    if (method.isCallable()) {
        logPrintTag(kLogTag, "%s", line.c_str());
    }
    return method(arguments...);
}

template <typename Method, typename... Arguments>
auto call(const Method& method, const Arguments&... arguments) {
    return callLogging(method.name(), method, arguments...);
}

} // namespace

SocialManagerImpl* SocialManagerImpl::getInstance() {
    static NeverDestroyed<SocialManagerImplAndroid> instance;
    return instance.get();
}

void SocialManagerImplAndroid::init() {
    if (!java::bridge.resolve()) {
        return;
    }
    logPrintTag(kLogTag, "jclass_SocialManagerNative = %p", static_cast<void*>(java::bridge.get()));
    resolve(java::init);
    java::init();
    resolve(java::isSupportSocialAgent, java::openApplication, java::login);
    resolveAs(kLoginWithTypeLabel, java::loginWithType);
    resolve(java::logout, java::isLogined, java::updateUserInfo, java::getLoginResult, java::getUserInfo,
            java::setUserInfo, java::askPeopleForSomething, java::launchMiniProgram, java::launchPage);
}

bool SocialManagerImplAndroid::isSupportSocialAgent(SocialType agent) {
    return call(java::isSupportSocialAgent, agent).value_or(false);
}

void SocialManagerImplAndroid::openApplication(SocialType agent) {
    call(java::openApplication, agent);
}

void SocialManagerImplAndroid::login(SocialType agent, const ResultCallback& callback) {
    SocialManagerImpl::login(agent, callback);
    logPrintTag(kLogTag, "SocialManagerImplAndroid::login  socialType = %d", static_cast<int>(agent));
    call(java::login, agent);
}

void SocialManagerImplAndroid::login(SocialType agent, const StringMap& options, const ResultCallback& callback) {
    SocialManagerImpl::login(agent, options, callback);
    const int loginType = stringToValue<int>(valueOrEmpty(options, "type"));
    logPrintTag(kLogTag, "SocialManagerImplAndroid::login %d", loginType);
    callLogging(kLoginWithTypeLabel, java::loginWithType, agent, loginType);
}

void SocialManagerImplAndroid::logout(SocialType agent) {
    SocialManagerImpl::logout(agent);
    call(java::logout, agent);
}

void SocialManagerImplAndroid::updateUserInfo(SocialType agent, const ResultCallback& callback, UpdateInfoType kind) {
    SocialManagerImpl::updateUserInfo(agent, callback, kind);
    callLogging("updateUserInfo  type = " + intToString(static_cast<int>(kind)), java::updateUserInfo, agent, kind);
}

void SocialManagerImplAndroid::launchMiniProgram(SocialType agent, const string& id, const string& path) {
    call(java::launchMiniProgram, agent, id, path);
}

void SocialManagerImplAndroid::launchPage(SocialType agent, const string& firstText, const string& secondText) {
    call(java::launchPage, agent, firstText, secondText);
}

void SocialManagerImplAndroid::askPeopleForSomething(GameRequestActionType action, const std::vector<string>& ids,
                                                     const string& firstText, const string& secondText,
                                                     SocialType agent) {
    call(java::askPeopleForSomething, action, ids, firstText, secondText, agent);
}

SocialLoginResult* SocialManagerImplAndroid::getLoginResult(SocialType agent) {
    return keepLoginResult(agent, call(java::getLoginResult, agent).value_or(StringMap()));
}

SocialUserInfo* SocialManagerImplAndroid::getUserInfo(SocialType agent) {
    SocialUserInfo* reported = SocialManagerImpl::getUserInfo(agent);
    return reported ? reported : keepUserInfo(agent, call(java::getUserInfo, agent).value_or(StringMap()));
}

bool SocialManagerImplAndroid::isLogined(SocialType agent) {
    return callLogging("SocialManagerImplAndroid::isLogined=", java::isLogined, agent).value_or(false);
}

void SocialManagerImplAndroid::setUserInfo(SocialType agent, const StringMap& info) {
    call(java::setUserInfo, agent, info);
}

} // namespace zuviru::social
