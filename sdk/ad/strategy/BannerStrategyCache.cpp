/*
 * Keeps a banner on screen and replaces it after each refresh period. `openedBanner` begins the
 * display, and `checkAndUpdate` adds up the seconds and calls `openAD` when the period is over.
 * `openAD` takes a bid if there is one, otherwise a loaded placement, and hands it to the
 * platform. The answer reaches `openResult`, which loads new ads after a show and tries another
 * after a failure. `updateBannerFlag` says whether refreshing is wanted, and `bannerSubTime` how
 * much of the period has passed; `loadPlacements` is used up by opening and has to be rebuilt by
 * `resetPlacements`.
 */
#include "sdk/ad/strategy/BannerStrategyCache.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

namespace zuviru::ad {
namespace {

constexpr int kMostFailures = 10;
/// How soon a refresh that found no banner tries again.
constexpr int kRetrySeconds = 8;

} // namespace

int BannerStrategyCache::startLoadAD(int /*width*/, int /*height*/) {
    if (loadItem->loading) {
        return kLoadRoundRunning;
    }
    sessionId = ++strategyLoadId;
    // Comes before `loadAD`, which loads whatever the list holds at that moment.
    resetPlacements();
    m_time_start_load = ADLock::now();
    loadItem->start(sessionId);
    const int result = loadAD();
    // With nothing to load no result would come to end the round, and the next start would be
    // turned away as still running.
    if (result != kLoadStarted) {
        loadItem->loadEnd();
    }
    return result;
}

int BannerStrategyCache::loadAD() {
    // A copy, because the list must stay whole: `nextLoadedItem` later takes its placements from
    // it to find the loaded ads.
    Placements wanted = loadPlacements;
    if (manager().isShield() == 1) {
        // Failures may have been counted since the list was last rebuilt.
        std::erase_if(wanted, [](const auto& placement) { return placement->failNum >= kMostFailures; });
    }
    wanted.insert(wanted.end(), bidPlacements.begin(), bidPlacements.end());

    int result = kLoadNotAllowed;
    for (const auto& placement : wanted) {
        // Ready placements are passed over, so calling this again fills only the gaps. If all are
        // ready the result stays `kLoadNotAllowed`.
        if (!checkPlacementIsReady(placement)) {
            loadAD(placement);
            result = kLoadStarted;
        }
    }
    return result;
}

bool BannerStrategyCache::checkLoadEnable() const {
    const std::int64_t clicks = counters().clicks().get();
    logPrintTag(kLogTag, "BannerStrategyCache   isStrategyLimint  strategyName = %s  clickmax = %ld ",
                strategyName.c_str(), clicks);
    // Only clicks bound a banner here; neither shows nor ready ads are tested.
    return !hasReached(clicks, strategy->clickmax);
}

void BannerStrategyCache::resetPlacements() {
    removeInvalidCache();
    refillLoadPlacements();
    bidLoadPlacements = bidPlacements;
    // Once the strategy's clicks are used up, this drops every entry of `loadPlacements`, not just
    // the placements with limits of their own.
    const bool clickedOut = hasReached(counters().clicks().get(), strategy->clickmax);
    dropLoadPlacements([&](const Placement& placement) {
        return clickedOut || placement.failNum >= kMostFailures || isClickLimited(placement);
    });
}

void BannerStrategyCache::statusChanged(ADCache* cache) {
    if (!cache) {
        return;
    }
    StrategyCache::statusChanged(cache);
    logPrintTag(kLogTag, "BannerStrategyCache  statusChanged   getStatus= %d ", cache->status);
    // The second test catches a load that timed out first and failed later, whose previous status
    // is no longer loading.
    if (cache->prevStatus == kStatusLoading ||
        (cache->status >= kStatusTimedOut && cache->status <= kStatusLoadFailed)) {
        onLoadEnd(sessionId, cache);
    }
    if (cache->status == kStatusOpening) {
        opened();
    }
}

void BannerStrategyCache::openResult(ADCache* cache, int result) {
    if (!cache || !cache->placement) {
        return;
    }
    if (result == kOpenShown) {
        bannerRemoved = false;
        bannerSubTime = 0;
        cache->placement->failNum = 0;
        // The show used up a ready ad and took placements off the list, so the list is rebuilt
        // before the next load reads it.
        resetPlacements();
        loadAD();
    } else if (result == kOpenFailed) {
        countFailure(*cache->placement);
        if (updateBannerFlag) {
            // Goes on with the rest of the list. A `resetPlacements` first would put the placement
            // that just failed back in line.
            openAD();
        } else {
            resetPlacements();
        }
    }
}

void BannerStrategyCache::bidChanged(ADCache* cache) {
    if (cache) {
        decideBid(*cache);
    }
}

void BannerStrategyCache::checkAndUpdate(int seconds) {
    // Read under the lock, which is then let go, so that the question to Java below is asked
    // without holding it.
    const bool wanted = locked([this] { return updateBannerFlag; });
    logPrintTag(kLogTag, "BannerStrategyCache   checkAndUpdate  updateBannerFlag = %d", wanted);
    if (!wanted) {
        return;
    }
    const bool visible = manager().isBannerVisible();

    // While Java answered, the banner may have been closed or the configuration replaced.
    const ADLock lock;
    // Time counts only while a banner can be seen or was removed. A hidden one does not use up its
    // period.
    if (!updateBannerFlag || !(visible || bannerRemoved) || manager().getStrategyCache(strategyName).get() != this) {
        return;
    }
    bannerSubTime += seconds;
    const int period = manager().getBannerUpdateTime();
    logPrintTag(kLogTag, "BannerStrategyCache   checkAndUpdate  bannerSubTime = %d  ,bannerUpdateTime = %d ",
                bannerSubTime, period);
    if (hasReached(bannerSubTime, period)) {
        // Opening takes placements off the list, so each refresh needs a full one.
        resetPlacements();
        openAD();
    }
}

void BannerStrategyCache::openedBanner(const std::string& positionName) {
    bannerPositionName = positionName;
    openedBanner();
}

void BannerStrategyCache::openedBanner() {
    updateBannerFlag = true;
    logPrintTag(kLogTag, "BannerStrategyCache   openedBanner  isOpend = %d ", isOpend);
    manager().showBanner();
    // Later calls only show the banner again and turn refreshing back on. `removedAD` with a flag
    // other than 0 makes the next call open a new ad.
    if (isOpend) {
        return;
    }
    isOpend = true;
    resetPlacements();
    openAD();
}

void BannerStrategyCache::openAD() {
    logPrintTag(kLogTag, "BannerStrategyCache   openAD");
    bannerSubTime = 0;
    CachePtr next = getBiddingCache();
    if (!next) {
        next = getNextItem(false);
    }
    if (!next) {
        manager().closeBanner();
        // The search has emptied the list, and the next attempt needs it full again.
        resetPlacements();
        if (const int period = manager().getBannerUpdateTime(); period > kRetrySeconds) {
            // Makes the next refresh due in 8 seconds: with a period of 30 the count starts at 22.
            // A period of 8 or less is short enough already and starts from 0.
            bannerSubTime = period - kRetrySeconds;
        }
        return;
    }
    replaceBannerWith(*next);
    // Set before the platform is called, so that an answer that comes at once finds the cache
    // already opening.
    next->setStatusOpening();
    manager().openAdOnPlatform(next.get());
    logPrintTag(kLogTag, "BannerStrategyCache   openAD end");
}

void BannerStrategyCache::loadAndShow() {
    logPrintTag(kLogTag, "BannerStrategyCache   loadAndShow");
    bannerSubTime = 0;
    // Takes a placement whose ad is not loaded yet; the platform loads and opens it in one step.
    const CachePtr next = getNextItem(true);
    if (!next) {
        return;
    }
    replaceBannerWith(*next);
    manager().loadAndOpenOnPlatform(next.get());
    logPrintTag(kLogTag, "BannerStrategyCache   loadAndShow end");
}

void BannerStrategyCache::replaceBannerWith(ADCache& cache) {
    manager().closeBanner();
    manager().showBanner();
    cache.positionName = cache.openType = kBanner;
    // Without a configured position the cache keeps the open parameters it has.
    if (const auto position = manager().getADPosition(kBanner)) {
        cache.setOpenParam(0, 0, 0, 0, 0, 0, position->getSubStyle(), position->getXDelay());
    }
}

void BannerStrategyCache::opened() {
    logPrintTag(kLogTag, "BannerStrategyCache   opened");
    bannerSubTime = 0;
}

void BannerStrategyCache::closeAD() {
    manager().hideBanner();
    logPrintTag(kLogTag, "BannerStrategyCache   closeAD");
    // Stops `checkAndUpdate` at its first test. `isOpend` stays set, so the next `openedBanner`
    // brings the hidden banner back without opening a new one.
    updateBannerFlag = false;
    bannerRemoved = false;
}

void BannerStrategyCache::removedAD(int flag) {
    logPrintTag(kLogTag, "BannerStrategyCache   removedAD  flag = %d ", flag);
    manager().hideBanner();
    if (flag != 0) {
        isOpend = false;
    }
    // Keeps the refresh time running although no banner is visible, so that a new one follows when
    // the period is over.
    bannerRemoved = true;
}

CachePtr BannerStrategyCache::getReadyItem() const {
    logPrintTag(kLogTag, "BannerStrategyCache getReadyItem ");
    return StrategyCache::getReadyItem();
}

CachePtr BannerStrategyCache::getNextItem(bool load) {
    logPrintTag(kLogTag, "BannerStrategyCache  getReadyCaches  loadPlacements size = %zu , placements.size = %zu",
                loadPlacements.size(), placements.size());
    if (!load) {
        return nextLoadedItem();
    }
    const auto placement = takeLoadPlacement();
    // The new cache joins the list before it is handed out, so that its later status changes can
    // be matched to it.
    return placement ? caches.emplace_back(newCache(placement, 0, 0, 0)) : nullptr;
}

CachePtr BannerStrategyCache::nextLoadedItem() {
    // Each pass takes a placement off the list, loaded or not, so the loop ends and a second call
    // goes on where this one stopped.
    while (const auto placement = takeLoadPlacement()) {
        const CachePtr cache = firstOf(
            caches, [&](const ADCache& each) { return each.status == kStatusReady && each.placement == placement; });
        if (!cache) {
            continue;
        }
        cache->openType = kBanner;
        cache->positionName = loadPositionName;
        cache->sessionId = sessionId;
        return hasReached(cache->clickCount, strategy->clicklimit) ? nullptr : cache;
    }
    return nullptr;
}

} // namespace zuviru::ad
