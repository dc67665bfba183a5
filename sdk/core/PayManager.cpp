#include "sdk/core/PayManager.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/StaticMethod.h"

namespace zuviru::pay {
namespace {

Guarded<std::function<void()>>& exitCallback() {
    static NeverDestroyed<Guarded<std::function<void()>>> instance;
    return *instance;
}

} // namespace

void PayManager::openMoreGame() {
    jni::callStatic(jni::kPayManagerNative, "openMoreGame");
}

bool PayManager::openMarket(const std::string& packageName) {
    return jni::callStatic<bool>(jni::kPayManagerNative, "openMarket", packageName).value_or(false);
}

bool PayManager::isExitGame() {
    return jni::callStatic<bool>(jni::kPayManagerNative, "isExitGame").value_or(false);
}

void PayManager::openExitGame() {
    jni::callStatic(jni::kPayManagerNative, "openExitGame");
}

void PayManager::setOnGameExit(std::function<void()> callback) {
    exitCallback().set(std::move(callback));
}

void PayManager::onGameExit() {
    runOnMainThread([] {
        if (const std::function<void()> callback = exitCallback().get()) {
            callback();
        }
    });
}

} // namespace zuviru::pay
