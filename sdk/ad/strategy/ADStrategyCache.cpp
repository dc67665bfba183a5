// Starting the rounds, and choosing what loads in them.

#include "sdk/ad/strategy/ADStrategyCache.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zuviru::ad {
namespace {

// Failures since the last success, as `onLoaded` sets the count back to 0.
constexpr int kMostFailures = 6;

// How far above the last show's ecpm a round may start.
constexpr int kReachAfterShow = 2;
constexpr int kReachAfterClick = 3;

/// The start of the cheapest group of one ecpm that reaches `ecpm`; -1 when none does.
int startOfCheapestGroup(const Placements& list, std::int64_t ecpm) {
    // Scans from the cheap end, so the list has to run from dear to cheap. For ecpms 50, 30, 30,
    // 10 and a target of 20 it finds 30 at index 2, moves to the equal one at index 1 and stops at
    // 50, which gives 1.
    int start = -1;
    for (int index = std::ssize(list) - 1; index >= 0; --index) {
        if (start >= 0 && list[index]->ecpm > list[start]->ecpm) {
            break;
        }
        if (start < 0 ? list[index]->ecpm >= ecpm : list[index]->ecpm == list[start]->ecpm) {
            start = index;
        }
    }
    return start;
}

} // namespace

int ADStrategyCache::startLoadAD(int width, int height) {
    // The two rounds run independently of each other. When both start, the answer is the bidding
    // round's, unless there are no bidding placements and it hands this one back.
    int result = loadItem->loading ? kLoadRoundRunning : startWaterfallRound(width, height);
    if (!bidLoadItem->loading) {
        result = startBiddingRound(width, height, result);
    }
    logPrintTag(kLogTag, "ADStrategyCache  startLoadAD   ret = %d   loading = %d ", result, loadItem->loading);
    return result;
}

int ADStrategyCache::startWaterfallRound(int width, int height) {
    m_time_start_load = ADLock::now();
    sessionId = ++strategyLoadId;
    loadItem->start(sessionId);
    // `tallyMiss` counts only into an existing record, so it has to be there before the first load
    // can miss.
    sessionLoadCounts.try_emplace(sessionId);
    if (width != 0) {
        loadWidth = width;
    }
    if (height != 0) {
        loadHeight = height;
    }
    // Makes the next `loadAD` rebuild the list, consider the floor and report the round's start.
    newRound = true;
    // Stays true until a load succeeds or fails. While it does, `tallyMiss` reports a single
    // timeout of the current tier without waiting for the others.
    roundPending = true;
    return strategy->loadmodel == kLoadUpToPreload ? loadUpToPreload() : loadFirstTier();
}

int ADStrategyCache::loadUpToPreload() {
    // The first load decides whether there is a round at all. The loop below only adds to it: with
    // 3 threads it makes at most two more, and stops at the first that does not start.
    if (const int result = loadAD(); result != kLoadStarted) {
        // Being held back by the limits is not reported as an error.
        if (result != kLoadNotAllowed) {
            onStrategyTj(kRoundLoadError, strategyLoadId, result, 0);
        }
        failRound();
        return result;
    }
    int started = 1;
    while (started < threadNum() && loadAD() == kLoadStarted) {
        ++started;
    }
    return sessionId;
}

int ADStrategyCache::loadFirstTier() {
    resetPlacements();
    ++tier;
    // Kept in `mulnum`, because `loadAfterMiss` opens the next tier when that many loads of this
    // one have missed.
    const int size = strategy->mulnum = getParallelLoadCounts();
    int result = kLoadRoundRunning;
    if (size < 0) {
        return result;
    }
    // A size of 0 still gives one call, so that `loadAD` can start the floor placement or deal
    // with an empty list.
    for (int index = 0; index < std::max(size, 1) && result != kLoadListEmpty; ++index) {
        if (size > 0) {
            logPrintTag(kLogTag, "ADStrategyCache  startLoadAD   ret = %d   threadNum = %d    strategyType = %s",
                        result, size, strategyType.c_str());
        }
        result = loadAD();
        // Only the first attempt can fail the round. When a later one starts nothing, the loads
        // already under way go on.
        if (index == 0 && result != kLoadStarted) {
            failRound();
            break;
        }
    }
    return result;
}

void ADStrategyCache::failRound() {
    // `loadAD` may have been refused before it used the flag up, which would leave it set for a
    // round that is over.
    newRound = false;
    loadItem->loadEnd();
}

int ADStrategyCache::startBiddingRound(int width, int height, int waterfallResult) {
    m_time_start_bid = ADLock::now();
    bidLoadItem->start(++biddingLoadId);
    loadWidth = width;
    loadHeight = height;
    // The list is refilled right below, so `loadBidAD` must not refill it again on its first draw,
    // or the placement drawn could come up twice.
    newBidRound = false;
    resetBiddingPlacements();
    roundPending = true;

    int result = bidPlacements.empty() ? waterfallResult : loadBidAD();
    if (bidPlacements.empty() || result != kLoadStarted) {
        bidLoadItem->loadEnd();
        return result;
    }
    // Ends because each call draws one placement out, whether or not it loads.
    while (!bidLoadPlacements.empty()) {
        result = loadBidAD();
    }
    return result;
}

void ADStrategyCache::resetPlacements() {
    refillLoadPlacements();
    logPrintTag(kLogTag, " resetPlacements  -----   flag = %d ", strategy->automodel);
    if (strategy->automodel != 0) {
        skipDearPlacements();
    }
    // Lets the next `rememberShowEcpm` clear the click ecpm, now that `skipDearPlacements` has had
    // its chance to use it.
    clearClickEcpm = true;
    dropLoadPlacements(
        [this](const Placement& placement) { return placement.failNum >= kMostFailures || isClickLimited(placement); });
    noPlacements = loadPlacements.empty() && !floorPlacement;
}

void ADStrategyCache::skipDearPlacements() {
    const auto showEcpm = static_cast<int>(counters().showEcpm().get());
    const auto clickEcpm = static_cast<int>(counters().clickEcpm().get());
    // The click ecpm only picks the factor; the target is a multiple of the show ecpm. With ecpms
    // 60, 40, 25, 10 and a show at 10, the target is 20 and the round starts at 25. After a click
    // it is 30 and the round starts at 40.
    const int reach = clickEcpm > 0 ? kReachAfterClick : showEcpm > 0 ? kReachAfterShow : 0;
    logPrintTag(kLogTag,
                " resetPlacements  -----   showEcpm = %d       clickEcpm = %d   temp = %d  loadPlacements.size = %zu",
                showEcpm, clickEcpm, reach, loadPlacements.size());
    if (reach != 0 && !loadPlacements.empty()) {
        // Widened first, so that the product cannot overflow an `int`. When no placement reaches
        // the target the result is -1 and the list stays whole.
        const int start = startOfCheapestGroup(loadPlacements, std::int64_t{reach} * showEcpm);
        logPrintTag(kLogTag, " resetPlacements  -----   tempIndex = %d       loadPlacements.size = %zu ", start,
                    loadPlacements.size());
        if (start > 0) {
            loadPlacements.erase(loadPlacements.begin(), loadPlacements.begin() + start);
            // Rates belong to placements by index, so the same number has to leave the front of
            // both lists. A rate list with no more than `start` entries is left alone.
            if (std::ssize(loadRates) > start) {
                loadRates.erase(loadRates.begin(), loadRates.begin() + start);
            }
        }
    }
    logPrintTag(kLogTag, " resetPlacements  -----   loadPlacements    loadPlacements.size = %zu   ",
                loadPlacements.size());
}

int ADStrategyCache::loadAD() {
    // Tested before `newRound` is used up, so a refused call does not spend the round's first
    // load.
    if (!checkLoadEnable()) {
        return kLoadNotAllowed;
    }
    // Reads and clears the flag in one step: the rebuilding, the floor and the report of the start
    // happen for one call per round.
    const bool first = std::exchange(newRound, false);
    const bool withFloor = first && isLoadFloorEnable();
    if (first) {
        resetPlacements();
    }
    logPrintTag(kLogTag, " resetPlacements  -------------------   strategyName = %s  loadPlacements =%lu ",
                strategyName.c_str(), loadPlacements.size());
    // A floor placement that is about to load keeps an empty list from counting as a failed round.
    if (loadPlacements.empty() && !withFloor) {
        allFail();
        return kLoadListEmpty;
    }

    const auto placement = getCanLoadPlacement();
    if (placement) {
        if (!checkPlacementCanLoad(placement)) {
            return kLoadNotWorthIt;
        }
        if (first) {
            onStrategyTj(kRoundLoad, strategyLoadId, 0, 0);
        }
        logPrintTag(kLogTag, "ADStrategyCache  loadAD ------------------- strategyName = %s sid = %s ecpm = %d",
                    strategyName.c_str(), placement->sid.c_str(), placement->ecpm);
        loadAD(placement);
    }
    if (loadPlacements.empty()) {
        removeInvalidCache();
    }
    if (withFloor) {
        loadAD(floorPlacement);
        logPrintTag(kLogTag, "ADStrategyCache  loadFloor -------------------  strategyName = %s sid = %s ecpm = %d",
                    floorPlacement->strategyName.c_str(), floorPlacement->sid.c_str(), floorPlacement->ecpm);
    }
    // Speaks of the list's placement alone: a call that started nothing but the floor still gives
    // `kLoadNothingTaken`.
    return placement ? kLoadStarted : kLoadNothingTaken;
}

int ADStrategyCache::threadNum() const {
    return manager().getThreadNum(strategyType);
}

bool ADStrategyCache::checkLoadEnable() const {
    // Bids are left out of the ready ads, so a waiting bid does not stop the waterfall from
    // filling its own places.
    const auto ready = std::ranges::count_if(
        caches, [](const CachePtr& cache) { return cache->isAvailable() && cache->placement->bidding == 0; });
    const auto loading = std::ranges::count(caches, kStatusLoading, &ADCache::status);
    logPrintTag(kLogTag, "ADStrategyCache   checkLoadEnable     strategyName = %s ", strategyName.c_str());
    if (isStrategyLimint()) {
        return false;
    }
    if (strategy->loadmodel == kLoadOneByOne) {
        return ready < strategy->loadmax;
    }
    if (strategy->loadmodel != kLoadUpToPreload) {
        return true;
    }
    // With `maxNum` 2 and 3 threads, 1 ready and 1 loading allow another load, 1 ready and 2
    // loading do not, and 2 ready stop loading altogether.
    return ready < maxNum && loading + ready < std::max(maxNum, threadNum());
}

bool ADStrategyCache::isLoading() const {
    return std::ranges::count(caches, kStatusLoading, &ADCache::status) > 0;
}

bool ADStrategyCache::isStrategyLimint() const {
    const std::int64_t clicks = counters().clicks().get();
    logPrintTag(kLogTag, "ADStrategyCache   isStrategyLimint  strategyName = %s  clickmax = %ld ", strategyName.c_str(),
                clicks);
    if (hasReached(clicks, strategy->clickmax)) {
        return true;
    }
    // This model is bound by its clicks only.
    if (strategy->model == "rate") {
        return false;
    }
    const std::int64_t shows = counters().shows().get();
    logPrintTag(kLogTag, "ADStrategyCache   isStrategyLimint  strategyName = %s  showmax = %ld ", strategyName.c_str(),
                shows);
    // `countShow` stops adding at `showmax`, so the count comes to rest on the value tested here.
    // 0 means no maximum.
    return strategy->showmax != 0 && shows == strategy->showmax;
}

bool ADStrategyCache::isLoadFloorEnable() const {
    // One floor ad at a time: a floor cache that is loading or available makes another needless.
    return floorPlacement && !firstOf(floorCaches, [](const ADCache& cache) {
               return cache.status == kStatusLoading || cache.isAvailable();
           });
}

std::shared_ptr<Placement> ADStrategyCache::getBidPlacement() {
    if (bidLoadPlacements.empty()) {
        return nullptr;
    }
    // The test for an empty list above also keeps this from dividing by zero. Three entries give
    // an index from 0 to 2.
    const auto drawn = bidLoadPlacements.begin() + std::rand() % bidLoadPlacements.size();
    // Copied before `erase`, which invalidates the iterator.
    auto placement = *drawn;
    bidLoadPlacements.erase(drawn);
    return placement;
}

int ADStrategyCache::loadBidAD() {
    // Set when a waterfall ad opens, so the first draw after that starts from a full list.
    if (std::exchange(newBidRound, false)) {
        resetBiddingPlacements();
    }
    const auto placement = getBidPlacement();
    // A placement that is ready already has still used up its draw, and is not drawn again until
    // the list is refilled.
    if (!placement || checkPlacementIsReady(placement)) {
        return kLoadNothingTaken;
    }
    logPrintTag(kLogTag, "ADStrategyCache  loadBid ------------------- strategyName = %s sid = %s ecpm = %d",
                strategyName.c_str(), placement->sid.c_str(), placement->ecpm);
    loadAD(placement);
    return kLoadStarted;
}

bool ADStrategyCache::isBiddingExist() const {
    return strategy->model != "rate" && firstLoadedBid();
}

void ADStrategyCache::bidChanged(ADCache* cache) {
    if (!cache) {
        return;
    }
    logPrintTag(kLogTag, "ADStrategyCache   bidChanged     sid = %s  ecpm = %d ", cache->sid().c_str(),
                cache->placement->ecpm);
    decideBid(*cache);
}

} // namespace zuviru::ad
