// The Java ad layer's way in. Each native runs on the Java thread that calls it.

#include "sdk/ad/ADManager.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Json.h"
#include "sdk/core/jni/Native.h"
#include "sdk/tj/QXTJ.h"

// The two Java classes whose natives end up here, written in JNI style with underscores for the
// dots of a package. Renaming the first class in Java needs the same change here, in biddingEcpm,
// and in the class path under which ADManagerImplAndroid looks up its configuration hooks.
#define AD_NATIVE (com_korvand_core_kinetic_jni_ADNative, androidx_appcompat_app_nat_ql_ANat)

namespace zuviru::ad {
namespace {

using NullableText = std::optional<std::string>;

/// Passes a report on to the cache that it names. A report about an unknown cache is dropped.
template <typename Report, typename... Arguments>
void tellCache(int cacheId, Report report, Arguments... arguments) {
    // Java knows a cache only by number, so the lookup runs for each report. A report is a member
    // function: for cache 7 and status 3, setStatus(3) is called on the cache found under 7. The
    // pointer is held until the report returns.
    if (const CachePtr cache = manager().getADCacheByID(cacheId)) {
        std::invoke(report, *cache, arguments...);
    }
}

} // namespace

// The start and the configuration.

ZUVIRU_NATIVE(AD_NATIVE, void, init) {
    ADManager::init();
}

ZUVIRU_NATIVE(AD_NATIVE, void, updateInitConfig) {
    manager().checkInitConfig(true);
}

ZUVIRU_NATIVE(AD_NATIVE, void, forceUpdateADCfg) {
    manager().forceUpdateInThread();
}

ZUVIRU_NATIVE(AD_NATIVE, void, setDebug, (int, shield)) {
    // The Java name speaks of debugging, but the number goes to the manager's shield setting.
    manager().setShield(shield);
}

ZUVIRU_NATIVE(AD_NATIVE, void, setAutoCheckFlag, (bool, enabled)) {
    manager().setAutoCheckFlag(enabled);
}

// Loading, opening and closing.

ZUVIRU_NATIVE(AD_NATIVE, int, loadAD, (std::string, position)) {
    return manager().loadAD(position);
}

ZUVIRU_NATIVE(AD_NATIVE, int, loadAD3, (std::string, position), (int, width), (int, height)) {
    return manager().loadAD(position, width, height);
}

ZUVIRU_NATIVE(AD_NATIVE, void, loadAllAD) {
    // The symbol comes from the native macro, not from Java's arguments, and tells in the log
    // which entry was called.
    logPrintTag(kLogTag, "loadAllAD = %s", call.symbol);
    manager().loadAllAD();
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, getADCache, (std::string, position), (int, width), (int, height), (int, x),
              (int, y), (int, mode)) {
    return manager().getCacheStr(position, width, height, x, y, mode);
}

ZUVIRU_NATIVE(AD_NATIVE, void, openAD, (std::string, position)) {
    // openAd ignores the 0, and no callback is passed; openAD5 below ends in an ignored false in
    // the same way.
    ADManager::openAd(position, 0);
}

ZUVIRU_NATIVE(AD_NATIVE, void, openAD5, (std::string, position), (int, width), (int, height), (int, x), (int, y)) {
    ADManager::openAd(position, width, height, x, y, false);
}

ZUVIRU_NATIVE(AD_NATIVE, void, closeAD, (std::string, position)) {
    ADManager::closeAd(position);
}

ZUVIRU_NATIVE(AD_NATIVE, void, openAutoPos, (std::string, position)) {
    manager().startAuto(position);
}

ZUVIRU_NATIVE(AD_NATIVE, void, closeAutoPos, (std::string, position)) {
    manager().stopAuto(position);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeGameAwaken) {
    // Asked here even if Java has just called nativeIsAwakenADSuitable, since the answer may
    // change between two calls.
    if (manager().isAwakenADSuitable()) {
        manager().awakenGame();
    }
}

// Banners.

ZUVIRU_NATIVE(AD_NATIVE, void, openedBanner) {
    manager().openedBanner();
}

ZUVIRU_NATIVE(AD_NATIVE, void, openedBannerByPos, (std::string, position)) {
    manager().openedBanner(position);
}

ZUVIRU_NATIVE(AD_NATIVE, void, closeBanner, (int, flag)) {
    manager().removedBanner(flag);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isBannerVisible) {
    // Answers from getBannerFlag. The manager's isBannerVisible would, on Android, call back into
    // Java, which is the side asking here.
    return manager().getBannerFlag();
}

// Both enums have int as their fixed underlying type, so any int is a valid value for them and no
// range has to be checked.
ZUVIRU_NATIVE(AD_NATIVE, void, setBannerAlignment, (BannerVAlignment, vertical), (BannerHAlignment, horizontal)) {
    ADManager::setBannerAlignment(vertical, horizontal);
}

// Questions.

ZUVIRU_NATIVE(AD_NATIVE, bool, isADReady, (std::string, position)) {
    return ADManager::isAdReady(position);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isADLimit, (std::string, position)) {
    return manager().isAdLimit(position);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isAdBeOpenInLevel, (std::string, position), (int, level)) {
    return ADManager::isAdBeOpenInLevel(position, level);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isAdOpen, (std::string, position)) {
    return ADManager::isAdOpen(position);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isADStrategyOpened, (std::string, position)) {
    // Any cache that getOpenStatusCache returns for the position counts as opened; null is the
    // only no.
    return manager().getOpenStatusCache(position) != nullptr;
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isAdTypeExist, (std::string, type)) {
    return ADManager::isAdTypeExist(type);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, isAdPositionExist, (std::string, position)) {
    return manager().isAdPositionExist(position);
}

ZUVIRU_NATIVE(AD_NATIVE, bool, nativeIsAwakenADSuitable) {
    return manager().isAwakenADSuitable();
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, getAdPositionParam, (std::string, position), (std::string, key)) {
    // Java gets an empty text whatever the key, as positions carry no such parameters.
    return ADManager::getAdPositionParam(position, key);
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, nativeGetPositionName, (int, cacheId)) {
    return manager().getPositionName(cacheId);
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, nativegetPositionType, (std::string, position)) {
    return manager().getPositionType(position);
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, getStrategyName, (std::string, position)) {
    return manager().getStrategyName(position);
}

ZUVIRU_NATIVE(AD_NATIVE, std::string, getAPICode, (std::string, position)) {
    return manager().getAPICode(position);
}

ZUVIRU_NATIVE(AD_NATIVE, NullableText, nativeGetProperty, (NullableText, key)) {
    // A null key gives null back and does not reach the manager, whose getProperty is asked with a
    // real text only.
    return key ? NullableText(manager().getProperty(*key)) : std::nullopt;
}

ZUVIRU_NATIVE(AD_NATIVE, int, getVideoLimitOpenNum) {
    // Java has to tell -1, no daily maximum, from 0, which means none left or no configuration.
    return ADManager::getVideoLimitOpenNum();
}

ZUVIRU_NATIVE(AD_NATIVE, int, getClickLimitNum) {
    return manager().getClickLimitNum();
}

ZUVIRU_NATIVE(AD_NATIVE, int, getBannerUpdateTime) {
    return manager().getBannerUpdateTime();
}

ZUVIRU_NATIVE(AD_NATIVE, int, getIconUpdateTime) {
    return manager().getIconUpdateTime();
}

// What became of an ad.

ZUVIRU_NATIVE(AD_NATIVE, void, nativeSetSourceItemStatus, (int, cacheId), (int, status)) {
    // setStatus runs on the reporting Java thread, and so does the game's status callback, which
    // hears a change on the thread that made it.
    tellCache(cacheId, &ADCache::setStatus, status);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeLockStatusChange, (int, cacheId), (int, lockStatus)) {
    tellCache(cacheId, &ADCache::setLockStatus, lockStatus);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeOnAdClicked, (int, cacheId)) {
    tellCache(cacheId, &ADCache::onClicked);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeOpenResult, (int, cacheId), (int, result)) {
    // The platform reports 0 for shown and 1 for failed; the higher OpenResult codes are for opens
    // that found nothing to open.
    tellCache(cacheId, &ADCache::openResult, result);
}

// The one native that the second class lacks.
ZUVIRU_NATIVE((com_korvand_core_kinetic_jni_ADNative), void, biddingEcpm, (int, cacheId), (int, ecpm)) {
    tellCache(cacheId, &ADCache::setBidEcpm, ecpm);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeAddGameCoin, (int, cacheId), (int, first), (int, second), (std::string, text)) {
    // An unknown id is not dropped as in tellCache: the manager gets a null cache, so the reward
    // can still be passed on.
    manager().addGameCoin(manager().getADCacheByID(cacheId).get(), first, second, text);
}

ZUVIRU_NATIVE(AD_NATIVE, void, nativeEventChanged, (NullableText, json)) {
    // A text that is not JSON throws, which ends the native with a line in the log.
    if (json) {
        // Null means no report and is skipped. An empty text is still parsed and, not being JSON,
        // ends as described above.
        QXTJ::getInstance()->adStatusReport(jsonToMap(*json));
    }
}

// Java may call these two, but there is nothing to do.

ZUVIRU_NATIVE(AD_NATIVE, void, nativeADTJ) {}

// Defined although empty, because a Java call to a native without a definition throws an
// UnsatisfiedLinkError.
ZUVIRU_NATIVE(AD_NATIVE, void, nativeSetSourceItemManualCheckStatus) {}

} // namespace zuviru::ad
