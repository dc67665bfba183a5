// Opening a position's ad, hearing how that went, and closing it.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Log.h"

#include <cstdlib>
#include <utility>

namespace zuviru::ad {
namespace {

// The modes of `getCacheStr`.
constexpr int kCacheToOpen = 0;
constexpr int kCacheOnScreen = 1;

} // namespace

void ADManagerImpl::openAD(const std::string& position, int) {
    openAD(position, 0, 0, 0, 0, false, 0);
}

void ADManagerImpl::openAD(const std::string& position, const OpenCallback& callback, int) {
    openAD(position, 0, 0, 0, 0, false, 0, callback);
}

// A position whose strategy is a banner's goes to openedBanner and returns before any cache is
// looked for. The lock stays held while getCache and openADByCache take it again, so it has to be
// re-entrant.
void ADManagerImpl::openAD(const std::string& position, int width, int height, int x, int y, bool, int,
                           const OpenCallback& callback) {
    logPrintTag(kLogTag, "ADManagerImpl  openAD   positionName = %s ", position.c_str());
    const ADLock lock;
    if (namesBanner(getStrategyName(position))) {
        openedBanner(position);
        return;
    }

    logPrintTag(kLogTag, "ADManagerImpl ---------------------  openAD ");
    int code = 0;
    if (const CachePtr cache = getCache(position, width, height, x, y, code)) {
        // Stored before the platform is asked, because deliverOpenResult looks the callback up by
        // position name. An earlier callback still waiting under this name is replaced, even by an
        // empty one.
        m_openCallbacks[position] = callback;
        openADByCache(cache.get());
    } else {
        reportFailedOpen(position, code, callback);
    }

    // The newer Java side asks for its loads itself.
    if (CoreManager::getJavaVariant() != 0) {
        return;
    }
    // Banner strategies have returned above, so this tests the position's own name, which also
    // works for a position that the config does not know.
    if (namesBanner(position)) {
        loadAD(kBanner);
    } else {
        loadAllAD();
    }
}

// Stands in for openAdResult when there is no cache to open. The placeholder has a position name
// but no placement or strategy, and making it uses up an id. Java is told at once, the callback
// later, and a "splash" position gets no callback here.
void ADManagerImpl::reportFailedOpen(const std::string& position, int code, const OpenCallback& callback) {
    logPrintTag(kLogTag, "ADManagerImpl  openAD  %s   fail    failCode = %d ", position.c_str(), code);
    const auto placeholder = std::make_shared<ADCache>();
    placeholder->positionName = position;
    if (callback && position != "splash") {
        // The lambda owns the placeholder, so the raw pointer given to the callback stays valid
        // while the callback runs.
        ADLock::deferToMainThread([callback, placeholder, code] { callback(placeholder.get(), code); });
    }
    openResult2Android(placeholder.get(), code);
}

// Picks a cache and stamps it with what this opening needs; its status stays as it was. On null,
// code holds the reason; on success code is left untouched.
CachePtr ADManagerImpl::getCache(const std::string& position, int width, int height, int x, int y, int& code) {
    const ADLock lock;
    CachePtr cache = getCanOpenCache(position, code);
    if (!cache) {
        logPrintTag(kLogTag, "no ready cache  errCode = %d", code);
        return nullptr;
    }
    // Not null here: getCanOpenCache has already refused unknown positions, and the lock spans
    // both look-ups.
    const auto entry = getADPosition(position);
    cache->setPositionName(position);
    cache->setOpenType(entry->type);
    // The order changes here: x and y come first, then width and height. The two zeros are
    // openParam and limitSize.
    cache->setOpenParam(x, y, width, height, 0, 0, entry->getSubStyle(), entry->getXDelay());
    return cache;
}

// The checks run in a fixed order and the first one that fails decides the code, so an unknown
// position is reported as such before its rate or type is looked at.
CachePtr ADManagerImpl::getCanOpenCache(const std::string& position, int& code) {
    const ADLock lock;
    const auto refuse = [&code](OpenResult reason) {
        code = reason;
        return nullptr;
    };
    if (!m_adConfigCurrent) {
        logPrintTag(kLogTag, "AdConfig empty");
        return refuse(kOpenNoConfig);
    }
    const auto entry = getADPosition(position);
    if (!entry) {
        logPrintTag(kLogTag, "Config does not contains this position    adPositionName = %s", position.c_str());
        return refuse(kOpenUnknownPosition);
    }
    // The draw is 0 to 99 and passes when it is below the rate. With a rate of 30, draws 0 to 29
    // pass and 30 is refused, logged as 31. A rate of 100 lets every draw pass, a rate of 0 none.
    // Each call draws anew, so the same position can be refused once and served the next time.
    if (const int draw = std::rand() % 100; draw >= entry->rate) {
        logPrintTag(kLogTag, "the randTate is bellow rate, position rate is = %d   randRate = %d ", entry->rate,
                    draw + 1);
        return refuse(kOpenRateNotDrawn);
    }
    if (ADData::getInstance()->isLimited(entry->type)) {
        logPrintTag(kLogTag, "the limit is on ");
        return refuse(kOpenTypeLimited);
    }
    const CachePtr cache = getReadyCaches(entry);
    return cache ? cache : refuse(kOpenNothingReady);
}

// Both modes need isAdReady first. That check does not draw the rate, so getCache can still refuse
// and the result is then empty. In the opening mode the cache is stamped as in openAD, but it is
// not opened.
std::string ADManagerImpl::getCacheStr(const std::string& position, int width, int height, int x, int y, int mode) {
    const ADLock lock;
    if (!isAdReady(position) || (mode != kCacheToOpen && mode != kCacheOnScreen)) {
        return {};
    }
    int code = 0;
    const CachePtr cache =
        mode == kCacheToOpen ? getCache(position, width, height, x, y, code) : getOpenStatusCache(position);
    if (!cache) {
        return {};
    }
    logPrintTag(kLogTag, "ADManagerImpl --getCacheStr   %s ,errCode = %d", cache->toLogString().c_str(), code);
    return cache->toString();
}

void ADManagerImpl::openADByCache(ADCache* cache) {
    if (!cache) {
        logPrintTag(kLogTag, "ADManagerImpl ---   openADByCache   error    adCache  is  null  ");
        return;
    }
    const ADLock lock;
    logPrintTag(kLogTag, "ADManagerImpl ---   openADByCache   id = %d   sid = %s ", cache->id, cache->sid().c_str());
    // Set before the platform is asked: from here on isAvailable is false for this cache.
    cache->setStatusOpening();
    openAdOnPlatform(cache);
}

// Java hears the result at once, while the callback and the counting wait for the main thread.
// Caches without a strategy name or a placement are dropped, and deliverOpenResult relies on that
// when it reads the placement.
void ADManagerImpl::openAdResult(ADCache* cache, int result) {
    logPrintTag(kLogTag, "openAdResult    0   ");
    const ADLock lock;
    if (!cache || cache->strategyName.empty() || !cache->placement) {
        return;
    }
    // The shared pointer keeps the cache alive until the deferred call has run.
    ADLock::deferToMainThread([this, kept = cache->shared_from_this(), result] { deliverOpenResult(*kept, result); });
    openResult2Android(cache, result);
}

void ADManagerImpl::deliverOpenResult(ADCache& cache, int result) {
    logPrintTag(kLogTag, "ADManagerImpl ---   openAdResult       1     result = %d   sid = %s ", result,
                cache.sid().c_str());
    // The callback is taken out before it runs, because it may open its position again and leave a new one.
    const OpenCallback callback = locked([&] {
        if (const auto strategyCache = getStrategyCache(cache.strategyName)) {
            strategyCache->openResult(&cache, result);
        }
        // An empty callback stays behind under the name, so a second result for the same opening
        // calls nothing.
        return std::exchange(m_openCallbacks[cache.positionName], nullptr);
    });
    if (callback) {
        callback(&cache, result);
    }
    if (result == kOpenShown) {
        ADData::getInstance()->showAD(cache.placement->agent, cache.getOpenType());
    }
}

void ADManagerImpl::closeAD(const std::string& position, bool) {
    logPrintTag(kLogTag, " closeAD   positionName = %s ", position.c_str());
    const ADLock lock;
    const auto entry = getADPosition(position);
    const auto strategyCache = entry ? getStrategyCache(entry->strategy) : nullptr;
    if (!strategyCache) {
        return;
    }
    // A banner's strategy takes it off the screen itself.
    strategyCache->closeAD();
    // The entry cannot be null here, since a strategy cache is found only through one.
    if (!namesBanner(entry->strategy)) {
        closeShownAt(*strategyCache, position);
    }
}

// Looks among the strategy's caches first and then in m_keptCaches, so an ad found only there can
// still be closed. The shared pointer is held until the platform call returns.
void ADManagerImpl::closeShownAt(const StrategyCache& strategyCache, const std::string& position) {
    CachePtr cache = strategyCache.getOpenStatusCache(position);
    if (!cache) {
        cache = firstOf(m_keptCaches, [&](const ADCache& kept) { return kept.positionName == position; });
    }
    if (cache) {
        cache->setStatusClosing();
        closeAdOnPlatform(cache.get());
    }
}

} // namespace zuviru::ad
