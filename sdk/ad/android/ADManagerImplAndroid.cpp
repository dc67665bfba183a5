/*
 * Turns the manager's requests into static Java calls and supplies the platform object that the
 * manager runs on. init() looks the Java methods up, starts the Java side and then schedules the
 * first configuration. Requests that need no answer are queued through ADLock and reach Java after
 * the lock is let go, while those that return a value call Java at once. Some hooks exist only in
 * Java variant 1 and are skipped for others.
 */
#include "sdk/ad/android/ADManagerImplAndroid.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Settings.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/core/jni/StaticMethod.h"

namespace zuviru::ad {
namespace {

namespace java {

using jni::StaticMethod;
using Json = std::string;

// These handles are constant-initialized, so they depend on no start-up order among files; init()
// looks the methods up.
constinit jni::JavaClass layer("com/korvand/ad/common/ADManagerNative");
constinit StaticMethod<void()> init(layer, "init");
constinit StaticMethod<void(std::string, std::string)> setProperty(layer, "setProperty");
constinit StaticMethod<int(Json)> loadAdSource(layer, "loadAdSource");
constinit StaticMethod<void(Json)> loadAd(layer, "loadAd");
constinit StaticMethod<void(Json)> loadAndShowAD(layer, "loadAndShowAD");
constinit StaticMethod<void(Json)> openAd(layer, "openAd");
constinit StaticMethod<void(Json, bool)> biddingResult(layer, "biddingResult");
constinit StaticMethod<void(Json)> closeAd(layer, "closeAd");
constinit StaticMethod<void(Json)> discardAd(layer, "discardAd");
constinit StaticMethod<void(Json)> checkAd(layer, "checkAd");
constinit StaticMethod<std::optional<StringMap>()> getScreenSize(layer, "getScreenSize");
constinit StaticMethod<void(Json, int)> openResult(layer, "openResult");
constinit StaticMethod<void(int, std::string)> onLoadEnd(layer, "onLoadEnd");
constinit StaticMethod<int()> isBannerVisible(layer, "isBannerVisible");
constinit StaticMethod<void()> hideBanner(layer, "hideBanner");
constinit StaticMethod<void()> showBanner(layer, "showBanner");
constinit StaticMethod<void(int)> setMsgColor(layer, "setMsgColor");
constinit StaticMethod<int(int)> getPauseTime(layer, "getPauseTime");

// These two hooks sit in the class of the natives, not in the ad layer's class, so they are looked
// up separately.
constinit jni::JavaClass natives("com/korvand/core/kinetic/jni/ADNative");
constinit StaticMethod<void(int)> onConfigResult(natives, "onConfigResult");
constinit StaticMethod<void()> onConfigLoaded(natives, "onConfigLoaded");

} // namespace java

constexpr ScreenSize kUsualScreen{640, 1136};
constexpr std::chrono::microseconds kFirstConfigDelay(500);

std::atomic<ADManagerImpl*> installed = nullptr;

bool hasNewerHooks() {
    return CoreManager::getJavaVariant() == 1;
}

/// Makes the call once the lock is let go, with the arguments as they are now.
template <typename Method, typename... Arguments>
void callLater(const Method& method, Arguments... arguments) {
    // The method is captured by reference, so it must be one of the namespace-level handles above;
    // a local one would be gone when the deferred call runs. The arguments are copies, so later
    // changes to a cache do not reach JSON already made.
    ADLock::defer([&method, arguments...] { method(arguments...); });
}

// The caller builds the arguments before the variant is tested, so a cache is turned into JSON
// even when the call is then skipped.
template <typename Method, typename... Arguments>
void callNewerHook(const char* logLine, const Method& method, Arguments... arguments) {
    if (hasNewerHooks()) {
        logPrintTag(kLogTag, "%s", logLine);
        callLater(method, arguments...);
    }
}

std::string forLog(const ADCache& cache) {
    return isLogEnabled() ? cache.toLogString() : "";
}

std::string describe(const ADSource& source) {
    // Case is ignored, so any capitalization of the own source's name gets the server address and
    // domain that other sources go without.
    if (toLower(source.name) != toLower(kOwnSource)) {
        return source.toString();
    }
    const MMChnl& channel = *MMChnlManager::getInstance()->getMMChnl();
    // The channel's api value wins; the AdApiServer setting stands in only when the channel has
    // none.
    return source.toString(channel.getValue("api").value_or(Settings::url(Setting::AdApiServer, "/a/adb.jsp")),
                           channel.getText("apiDomain"));
}

} // namespace

ADManagerImpl* ADManagerImpl::getInstance() {
    // An installed platform takes precedence on each call. If it is installed before the first
    // call, the Android object is not built.
    if (ADManagerImpl* platform = installed) {
        return platform;
    }
    static NeverDestroyed<ADManagerImplAndroid> android;
    return android.get();
}

// Keeps only the address, so the platform has to outlive every use of the manager.
void ADManagerImpl::install(ADManagerImpl& platform) {
    installed = &platform;
}

void ADManagerImplAndroid::init() {
    if (!startOnce()) {
        return;
    }
    // Looked up before the ad layer class is tested, so the configuration hooks are resolved even
    // where that class is missing.
    if (hasNewerHooks()) {
        jni::resolveAndLog(kLogTag, java::onConfigResult, java::onConfigLoaded);
    }
    // Without this class neither the Java start nor the first configuration takes place.
    if (!java::layer.resolve()) {
        return;
    }
    jni::resolveAndLog(kLogTag, java::init);
    java::init();
    jni::resolveAndLog(kLogTag, java::setProperty, java::loadAdSource, java::loadAd, java::loadAndShowAD, java::openAd,
                       java::biddingResult, java::closeAd, java::discardAd, java::checkAd, java::getScreenSize,
                       java::openResult, java::onLoadEnd, java::isBannerVisible, java::hideBanner, java::showBanner,
                       java::setMsgColor, java::getPauseTime);
    // Scheduled once the Java start above has returned, with a delay of half a millisecond, so
    // init() does not wait for the configuration. The task holds a bare this, so the manager has
    // to stay alive.
    Timekeeper::current().after(kFirstConfigDelay, [this] { initConfig(); });
}

bool ADManagerImplAndroid::loadAdSourceOnPlatform(ADSource* source) {
    const std::string json = describe(*source);
    // Only the logged copy is masked; Java gets the real keys.
    logPrintTag(kLogTag, "loadAdSourceOnPlatform   string_data = %s ", maskAppKeys(json).c_str());
    // Called at once because the caller needs the answer. No answer counts as 0, and so as not
    // loaded.
    return java::loadAdSource(json).value_or(0) != 0;
}

void ADManagerImplAndroid::loadAdOnPlatform(ADCache* cache) {
    const ADLock lock;
    // The status is checked under the lock, so a cache that has left kStatusLoading since the
    // request causes no Java load. The JSON is made under the same lock and so matches the checked
    // status.
    if (cache->status == kStatusLoading) {
        logPrintTag(kLogTag, "ADManagerImplAndroid  loadAdOnPlatform    cache = %s", forLog(*cache).c_str());
        callLater(java::loadAd, cache->toString());
    }
}

void ADManagerImplAndroid::openAdOnPlatform(ADCache* cache) {
    const ADLock lock;
    // Logged in any status, so an open that is refused still leaves its status in the log; the
    // second line appears only when Java is asked.
    logPrintTag(kLogTag, "openAdOnPlatform ---  status = %d    id = %d    sid = %s", cache->status, cache->id,
                cache->sid().c_str());
    if (cache->status == kStatusOpening) {
        logPrintTag(kLogTag, "openAdOnPlatform  cache = %s ", forLog(*cache).c_str());
        callLater(java::openAd, cache->toString());
    }
}

void ADManagerImplAndroid::closeAdOnPlatform(ADCache* cache) {
    const ADLock lock;
    // The cache has to be in kStatusClosing already; in any other status the request ends here,
    // without a log line.
    if (cache->status == kStatusClosing) {
        logPrintTag(kLogTag, "closeAdOnPlatform ---  closeAD   ");
        callLater(java::closeAd, cache->toString());
    }
}

void ADManagerImplAndroid::loadAndOpenOnPlatform(ADCache* cache) {
    logPrintTag(kLogTag, "ADManagerImplAndroid  loadAndOpenOnPlatform    cache = %s", forLog(*cache).c_str());
    callLater(java::loadAndShowAD, cache->toString());
}

void ADManagerImplAndroid::discardAdOnPlatform(ADCache* cache) {
    logPrintTag(kLogTag, "discardAdOnPlatform  ---  id = %d  ", cache->id);
    // The JSON is made before the call is queued, so the queued call no longer needs the cache,
    // which may be gone by then.
    callLater(java::discardAd, cache->toString());
}

void ADManagerImplAndroid::checkAdOnPlatform(ADCache* cache) {
    logPrintTag(kLogTag, "checkPlatformAD");
    callLater(java::checkAd, cache->toString());
}

void ADManagerImplAndroid::biddingResult(ADCache* cache, bool win) {
    logPrintTag(kLogTag, "biddingResult ---  status = %d    id = %d    sid = %s", cache->getStatus(), cache->id,
                cache->sid().c_str());
    callLater(java::biddingResult, cache->toString(), win);
}

void ADManagerImplAndroid::hideBanner() {
    callLater(java::hideBanner);
}

void ADManagerImplAndroid::showBanner() {
    callLater(java::showBanner);
}

bool ADManagerImplAndroid::isBannerVisible() {
    // No answer from Java counts as visible.
    return java::isBannerVisible().value_or(1) != 0;
}

ScreenSize ADManagerImplAndroid::getScreenSize() {
    // Two layers can be empty: the outer when the call gives no result, the inner when Java
    // returns no map. Either way the size is 640 by 1136.
    const std::optional<StringMap> size = java::getScreenSize().value_or(std::nullopt);
    if (!size) {
        return kUsualScreen;
    }
    return {stringToValue<float>(valueOrEmpty(*size, "width")), stringToValue<float>(valueOrEmpty(*size, "height"))};
}

void ADManagerImplAndroid::openResult2Android(ADCache* cache, int result) {
    // A null cache is dropped here, whereas onLoadEnd sends an empty text for it.
    if (cache) {
        callNewerHook("openResult2Android", java::openResult, cache->toString(), result);
    }
}

void ADManagerImplAndroid::onLoadEnd(int sessionId, ADCache* cache) {
    onLoadEnd(sessionId, cache ? cache->toString() : "");
}

void ADManagerImplAndroid::onLoadEnd(int sessionId, const std::string& text) {
    // callNewerHook takes a fixed log line, and this one carries the session number.
    if (hasNewerHooks()) {
        logPrintTag(kLogTag, "onLoadEnd Android    sessionId = %d", sessionId);
        callLater(java::onLoadEnd, sessionId, text);
    }
}

void ADManagerImplAndroid::onConfigResult(int code) {
    callNewerHook("onConfigSuccess Android", java::onConfigResult, code);
}

void ADManagerImplAndroid::onConfigLoaded() {
    callNewerHook("onConfigLoaded Android", java::onConfigLoaded);
}

void ADManagerImplAndroid::setMsgColor(int color) {
    callNewerHook("setMsgColor Android", java::setMsgColor, color);
}

int ADManagerImplAndroid::getPauseTime(int cacheId) {
    // 0 stands both for an older Java side and for a call without an answer.
    if (!hasNewerHooks()) {
        return 0;
    }
    logPrintTag(kLogTag, "getPauseTime Android");
    return java::getPauseTime(cacheId).value_or(0);
}

} // namespace zuviru::ad
