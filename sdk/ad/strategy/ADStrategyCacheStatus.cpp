// What follows each status change of a cache: the next load, the next tier, the round's end and its statistics.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/ADStrategyCache.h"
#include "sdk/core/Log.h"
#include "sdk/core/SysConfig.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

/// A load that timed out or failed.
bool isMiss(const ADCache& cache) {
    return cache.status == kStatusTimedOut || cache.status == kStatusLoadFailed;
}

} // namespace

void ADStrategyCache::statusChanged(ADCache* cache) {
    if (!cache) {
        return;
    }
    StrategyCache::statusChanged(cache);
    const bool bidding = cache->placement->isBidding();
    const bool leftLoading = cache->prevStatus == kStatusLoading;
    const bool closed = cache->status == kStatusClosed;
    // Statuses are compared by their order, here and below, so moving a value within the enum
    // changes which closings count as shows and which changes reach the handlers.
    if (closed && cache->prevStatus >= kStatusLoadFailed) {
        countShow();
    }

    // A cache kept from an earlier configuration is not found, and has no part in these rounds.
    const bool underWay = cache->status >= kStatusTimedOut && cache->status <= kStatusOpened;
    // The owning pointer keeps the cache alive while its handler runs, even if
    // `removeInvalidCache` takes it off the list meanwhile.
    const CachePtr own = underWay ? getCacheByID(cache->id) : nullptr;
    if (own && bidding) {
        biddingStatusChanged(*own);
    } else if (own) {
        waterfallStatusChanged(*own);
    }

    // Any next load is pending by now, so the round ends only when this one was its last.
    if (leftLoading || (own && own->status <= kStatusLoadFailed) || (closed && bidding)) {
        // The two kinds of round number themselves separately, so the id has to come from the
        // counter that matches the cache.
        onLoadEnd(bidding ? biddingLoadId : sessionId, cache);
    }
}

void ADStrategyCache::countShow() {
    strategy->lastShowTime = Timekeeper::current().epochSeconds();
    logPrintTag(kLogTag, "ADStrategyCache   checkLoadEnable     strategyName = %s  isInToday = %d ",
                strategyName.c_str(), SysConfig::getInstance()->isInToday());
    // With a `showmax` of 3 the count goes from 2 to 3 and stays there, which is what the equality
    // in `isStrategyLimint` needs. With 0 nothing is counted.
    if (const std::int64_t shows = counters().shows().get(); shows < strategy->showmax) {
        counters().shows().set(shows + 1);
        savePreferences();
    }
}

void ADStrategyCache::biddingStatusChanged(ADCache& cache) {
    if (cache.isOnScreen()) {
        return;
    }
    // Once `startBiddingRound` has drawn its whole list this finds nothing to load, until an
    // opening sets `newBidRound` and the list is refilled.
    loadBidAD();
    // A late bid is of no use.
    if (cache.status == kStatusTimedOut) {
        cache.setStatusClosed();
    }
}

void ADStrategyCache::waterfallStatusChanged(ADCache& cache) {
    logPrintTag(kLogTag, "ADStrategyCache start  statusChanged  sid = %s   status = %d   strategyType = %s",
                cache.sid().c_str(), cache.status, strategyType.c_str());
    if (cache.status == kStatusReady) {
        onLoaded(cache);
    } else if (isMiss(cache)) {
        onLoadMissed(cache);
    } else if (cache.status == kStatusOpening) {
        rememberShowEcpm(*cache.placement);
        // Nothing loads here. If the strategy may still load, the flags make the next `loadAD` and
        // `loadBidAD` begin with fresh lists.
        if (checkLoadEnable()) {
            removeInvalidCache();
            newRound = newBidRound = true;
        }
    } else if (strategyType == "msg") {
        rememberShowEcpm(*cache.placement);
    } else {
        logPrintTag(kLogTag, "StrategyCache   other ");
    }
    logPrintTag(kLogTag, "StrategyCache  end  status = %d   strategyType = %s", cache.status, strategyType.c_str());
}

void ADStrategyCache::onLoaded(ADCache& cache) {
    roundPending = false;
    // A success wipes out earlier failures, so a placement that fails now and then is not dropped
    // by `resetPlacements`.
    cache.placement->failNum = 0;
    reportOutcome(kRoundLoaded, cache);
    // The floor loads beside the list, so its result does not move the list on. For others the
    // next load is asked for at once, and `loadAD` itself decides whether more is wanted.
    if (cache.placement != floorPlacement) {
        loadAD();
    }
}

void ADStrategyCache::onLoadMissed(ADCache& cache) {
    const bool isFloor = cache.placement == floorPlacement;
    // A timeout is not held against the placement, since the load may still come in.
    if (cache.status == kStatusLoadFailed && !isFloor) {
        countFailure(*cache.placement);
    }
    logPrintTag(kLogTag, "ADStrategyCache   statusChanged  sid = %s   status = %d    failNum = %d  ",
                cache.sid().c_str(), cache.status, cache.placement->failNum);
    // Has to come before `tallyMiss`: if it opens a new tier, the tally sees that this cache's
    // tier is no longer the current one, and does not report a failure while other loads are being
    // tried.
    const int result = isFloor ? kLoadNotTried : loadAfterMiss(cache);
    tallyMiss(cache);
    if (cache.strategyLoadId == loadItem->sessionId) {
        logPrintTag(kLogTag, "ADStrategyCache   canload111  = %d   strategyName = %s", result, strategyName.c_str());
    }
}

int ADStrategyCache::loadAfterMiss(const ADCache& cache) {
    // In these two models each miss is answered by a single load, without waiting for the rest of
    // a tier.
    if (strategy->loadmodel == kLoadUpToPreload || strategy->loadmodel == kLoadOneByOne) {
        return loadAD();
    }

    // Counts only this cache's round and the current tier, without bids, so that late misses of
    // earlier tiers do not open the next one too soon.
    const auto misses = std::ranges::count_if(caches, [&](const CachePtr& other) {
        return other->strategyLoadId == cache.strategyLoadId && other->tier == tier && isMiss(*other) &&
               other->placement->bidding == 0;
    });
    logPrintTag(kLogTag, "ADStrategyCache   failCount = %td   strategyName = %s", misses, strategyName.c_str());
    // With a tier of 3, the first two misses give 0 and wait; the third asks for the size of the
    // next tier.
    const int size = misses == strategy->mulnum ? getParallelLoadCounts() : 0;
    if (size < 1) {
        return kLoadNotTried;
    }

    // The size and the tier are what later misses are compared with, so both change before the new
    // loads can bring any.
    strategy->mulnum = size;
    ++tier;
    logPrintTag(kLogTag, "ADStrategyCache   nextceng  loadCounts = %d   strategyName = %s", size, strategyName.c_str());
    int result = kLoadNotTried;
    // An empty list or a reached limit ends the tier's loading. Any other result, such as a
    // placement not worth loading, uses up its turn and the next is tried.
    for (int index = 0; index < size && result != kLoadListEmpty && result != kLoadNotAllowed; ++index) {
        result = loadAD();
        logPrintTag(kLogTag, "ADStrategyCache   canload  = %d   strategyName = %s", result, strategyName.c_str());
    }
    return result;
}

void ADStrategyCache::tallyMiss(const ADCache& cache) {
    const auto record = sessionLoadCounts.find(sessionId);
    LoadCounts* counts = record == sessionLoadCounts.end() ? nullptr : &record->second;
    const bool stale = cache.strategyLoadId != strategyLoadId;
    const bool sameTier = cache.tier == tier;

    if (cache.status == kStatusLoadFailed) {
        roundPending = false;
        if (counts) {
            ++counts->failed;
            // A load that timed out and then fails moves from one count to the other. If 1 of 2
            // loads had timed out, its failure leaves 1 failed and 0 timed out, not two misses.
            counts->timedOut -= cache.prevStatus == kStatusTimedOut;
        }
        // Within the current round the failure is reported when no started load is still open: of
        // 3 started, 2 failed and 1 timed out are enough. A load of an earlier round does not wait
        // for this.
        if (sameTier && (stale || (counts && counts->started <= counts->failed + counts->timedOut))) {
            reportOutcome(kRoundLoadFail, cache);
        }
    } else {
        if (counts) {
            ++counts->timedOut;
        }
        // While `roundPending` holds, no load has succeeded or failed, and one timeout is enough.
        // After that, as many must have timed out as were started.
        if (sameTier && (stale || roundPending || (counts && counts->started <= counts->timedOut))) {
            onStrategyTj(kRoundLoadTimeout, cache.strategyLoadId, 0, 0);
        }
    }
}

void ADStrategyCache::reportOutcome(RoundEvent event, const ADCache& cache) {
    // The time that the load spent paused has to be asked of Java.
    ADLock::defer([self = shared_from_this(), event, cacheId = cache.id, roundId = cache.strategyLoadId] {
        // Asked before the lock is taken, so that the call into Java does not hold it. The
        // deferred code has copies of the ids, as the cache may be gone by then, and `self` keeps
        // this object alive.
        const int paused = manager().getPauseTime(cacheId);
        const ADLock lock;
        self->onStrategyTj(event, roundId, 0, paused);
    });
}

void ADStrategyCache::rememberShowEcpm(const Placement& placement) {
    // `skipDearPlacements` works from this value: after a show at 20 without a click, a round may
    // start at the cheapest group of 40 or more.
    counters().showEcpm().set(placement.ecpm);
    logPrintTag(kLogTag, "StrategyCache   showEcpm      %d   strategy->name = %s", placement.ecpm,
                strategyName.c_str());
    // `resetPlacements` sets this flag, so a click's wider reach is not wiped out before a
    // rebuild.
    if (clearClickEcpm) {
        counters().clickEcpm().set(0);
        logPrintTag(kLogTag, "StrategyCache   clickEcpm   0   ");
    }
    savePreferences();
}

} // namespace zuviru::ad
