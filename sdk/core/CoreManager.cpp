#include "sdk/core/CoreManager.h"

#include "sdk/core/CoreHooks.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/PlayTime.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/StaticMethod.h"

namespace zuviru {
namespace {

using ActiveListeners = std::vector<std::function<void(int)>>;

struct State {
    std::atomic<bool> started = false;
    std::atomic<int> javaVariant = 0;
    std::atomic<bool> adFlag = true;
    PlayTime playTime;
    Guarded<ActiveListeners> activeListeners;
    Guarded<std::string> gameName;
};

State& state() {
    static NeverDestroyed<State> instance;
    return *instance;
}

bool openPageWith(const std::string& contents, const char* javaMethod) {
    if (contents.empty()) {
        return false;
    }
    jni::callStatic(jni::kCoreNative, javaMethod);
    return true;
}

} // namespace

void CoreManager::init() {
    if (state().started.exchange(true)) {
        return;
    }
    const CoreHooks hooks = CoreHooks::current();
    hooks.startStatistics();
    hooks.reportMilestone(CoreMilestone::Started);

    SysConfig::getInstance()->isNewUser();
    state().playTime.setActive(true);

    MMChnlManager* channels = MMChnlManager::getInstance();
    channels->addMMChnlChangedListener(
        [](MMChnl* channel) { jni::callStatic(jni::kMmChnlManager, "onChanged", channel->getValues()); });
    channels->getMMChnlNet()->update();
}

void CoreManager::setActive(int active) {
    state().playTime.setActive(active != 0);
    CoreHooks::current().reportActive();
    for (const auto& listener : state().activeListeners.get()) {
        listener(active);
    }
}

void CoreManager::addActiveListener(std::function<void(int)> listener) {
    state().activeListeners.with([&](ActiveListeners& listeners) { listeners.push_back(std::move(listener)); });
}

void CoreManager::setGameName(const std::string& name) {
    state().gameName.set(name);
}

std::string CoreManager::getGameName() {
    return state().gameName.get();
}

bool CoreManager::openNotice() {
    return openPageWith(MMChnlManager::getInstance()->getMMChnl()->getHeadline(), "openNotice");
}

bool CoreManager::openActivity() {
    return openPageWith(MMChnlManager::getInstance()->getMMChnl()->getActivity(), "openActivity");
}

void CoreManager::openInnerUrl(const std::string& url) {
    jni::callStatic(jni::kCoreNative, "openInnerUrl", url);
}

void CoreManager::downloadApp(const std::string& url) {
    jni::callStatic(jni::kCoreNative, "downloadApp", url);
}

void CoreManager::gameExit() {
    setActive(0);
    jni::callStatic(jni::kLoaderNative, "onExit");
}

void CoreManager::configLoadCallback(int type, int result) {
    jni::callStatic(jni::kCoreNative, "cfgLoaded", type, result);
}

int CoreManager::getJavaVariant() {
    return state().javaVariant;
}

void CoreManager::setJavaVariant(int variant) {
    state().javaVariant = variant;
}

bool CoreManager::getADFlag() {
    return state().adFlag;
}

void CoreManager::setADFlag(bool enabled) {
    state().adFlag = enabled;
}

void showToast(const std::string& text) {
    jni::callStatic(jni::kCoreNative, "makeText", text);
}

} // namespace zuviru
