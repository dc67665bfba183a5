// What time does to a strategy: loads and rounds time out, old ads expire, failures are forgiven.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/StrategyCache.h"
#include "sdk/core/Log.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

// Applies the clock to a strategy's caches, rounds and failure counts. Nothing here runs by
// itself: each check compares stored times with the present when it is called. Overdue loads are
// marked and late waterfall rounds closed, while old caches are either just forgotten or also
// discarded on the platform, which may start a new load. Failure counts are cleared a fixed time
// after the first recorded exhaustion.
constexpr std::int64_t kSpentCacheLife = 20 * kMillisPerMinute;
constexpr std::int64_t kAdLife = 30 * kMillisPerMinute;
constexpr std::int64_t kFailureMemory = 30 * kMillisPerMinute;

// Measured from the last status change, not from the load, so a cache that took long to fail still
// gets its full time.
bool isLongSpent(const ADCache& cache) {
    return (cache.status == kStatusClosed || cache.status == kStatusLoadFailed) &&
           ADLock::since(cache.statusTime) > kSpentCacheLife;
}

bool isExpired(const ADCache& cache) {
    // An ad on screen still has a result and a close to report, and they find it by its id.
    if (cache.isOnScreen() || cache.status == kStatusClosing) {
        return false;
    }
    // The second limit holds for any other status, so a load still unanswered after 30 minutes
    // expires too.
    return isLongSpent(cache) || ADLock::since(cache.loadingTime) > kAdLife;
}

// Gentler than `isExpired`: a cache still loading is kept, so no round is left waiting for an id
// whose cache is gone.
void removeOld(Caches& list, std::int64_t loadedLife) {
    std::erase_if(list, [&](const CachePtr& cache) {
        return isLongSpent(*cache) || (cache->status == kStatusReady && ADLock::since(cache->loadingTime) > loadedLife);
    });
}

CachePtr firstOverdue(const Caches& list, int seconds) {
    return firstOf(list, [&](const ADCache& cache) {
        return cache.status == kStatusLoading && ADLock::since(cache.loadingTime) >= seconds * kMillisPerSecond;
    });
}

} // namespace

void StrategyCache::checkTimeOut() {
    if (!strategy) {
        return;
    }
    // Picked before the round's end is reported and held by its own pointer, so it stays valid if
    // the lists change meanwhile. One load is handled per call; others wait for the next.
    const CachePtr overdue = findOverdueLoad();
    if (!noPlacements && m_time_start_load != 0 && strategy->loadsInTiers() &&
        ADLock::since(m_time_start_load) >= strategy->atimeout * kMillisPerSecond) {
        logPrintTag(kLogTag, "StrategyCache  onLoadEnd  sessionid = %d    waterfall  is timeout", sessionId);
        loadItem->loadEnd();
        // The null cache ends the round even though loads are pending.
        onLoadEnd(sessionId, nullptr);
    }
    if (overdue) {
        overdue->setStatusTimeout();
    }
}

// The strategy's own `ctimeout` covers only the main caches of a waterfall. The floor keeps the
// timeout of its type, and is looked at only when no main cache is overdue.
CachePtr StrategyCache::findOverdueLoad() const {
    const int typeTimeout = manager().getTimeoutTimes(strategyType);
    const bool hasOwnTimeout = strategy->model == "waterfall" && strategy->ctimeout > 0;
    const CachePtr overdue = firstOverdue(caches, hasOwnTimeout ? strategy->ctimeout : typeTimeout);
    return overdue ? overdue : firstOverdue(floorCaches, typeTimeout);
}

void StrategyCache::removeInvalidCache() {
    if (!strategy) {
        return;
    }
    removeOld(caches, strategy->atimeout * kMillisPerMinute);
    removeOld(floorCaches, kAdLife);
}

bool StrategyCache::checkInvalidCache(bool restart) {
    Caches expired;
    for (Caches* list : {&caches, &floorCaches}) {
        // Stable, because the lists must remain oldest first.
        const auto gone =
            std::stable_partition(list->begin(), list->end(), [](const CachePtr& each) { return !isExpired(*each); });
        expired.insert(expired.end(), gone, list->end());
        list->erase(gone, list->end());
    }
    // Both lists are already cleaned by now, so whatever a discard sets off no longer meets the
    // expired caches there.
    for (const CachePtr& cache : expired) {
        discard(*cache);
    }
    if (expired.empty() || !restart) {
        return !expired.empty();
    }
    startLoadAD(loadWidth, loadHeight);
    return false;
}

void StrategyCache::discard(ADCache& cache) {
    manager().discardAdOnPlatform(&cache);
    // Its answer can no longer arrive, so its round must not wait for it.
    if (cache.status == kStatusLoading) {
        settleLoad(cache);
        // Both rounds are offered the result; one that is not running or still has loads pending
        // ignores it.
        onLoadEnd(sessionId, &cache);
        onLoadEnd(biddingLoadId, &cache);
    }
}

void StrategyCache::allFail() {
    // Keeps the first time: failing again after 20 minutes does not postpone the pardon, which
    // stays due at 30.
    if (allFailTime == 0) {
        allFailTime = ADLock::now();
    }
}

void StrategyCache::checkReset() {
    if (allFailTime == 0 || ADLock::since(allFailTime) < kFailureMemory) {
        return;
    }
    logPrintTag(kLogTag, "StrategyCache  checkReset ");
    allFailTime = 0;
    for (const auto& placement : placements) {
        // Placements are shared with `loadPlacements`, so a round under way sees the cleared count
        // as well.
        placement->failNum = 0;
    }
}

} // namespace zuviru::ad
