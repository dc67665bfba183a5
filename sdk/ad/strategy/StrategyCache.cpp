// A strategy's placements, and the loads and rounds made of them.

#include "sdk/ad/strategy/StrategyCache.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <numeric>

namespace zuviru::ad {
namespace {

// Each strategy cache numbers its rounds in a range of its own.
constexpr std::int64_t kWaterfallIdRange = 1'000'000;
constexpr std::int64_t kBiddingIdRange = 100'000;

/// The network whose failures are never held against it.
constexpr const char* kUnshieldedAgent = "Trelm";

// Only ever rises, so the number of a destroyed cache is not handed out again. Atomic, because
// nothing here makes constructors wait for a lock.
std::atomic<int> instanceCount = 0;

/// Removes a placement, and its weight if the weights reach that far.
void removeAt(Placements& list, std::vector<int>& weights, std::size_t index) {
    // Both lists go by the same index, so they must shrink together. With weights {10, 30} for
    // three placements, removing index 0 leaves {30} for the next one, and removing index 2 leaves
    // the weights alone.
    list.erase(list.begin() + index);
    if (index < weights.size()) {
        weights.erase(weights.begin() + index);
    }
}

void removeWhere(Placements& list, std::vector<int>& weights, const std::function<bool(const Placement&)>& unwanted) {
    for (std::size_t index = 0; index < list.size();) {
        if (unwanted(*list[index])) {
            removeAt(list, weights, index);
        } else {
            // Advances only past an entry that stays; after a removal the next entry has already
            // slid into this index.
            ++index;
        }
    }
}

} // namespace

// The number starts at 1, so the third cache created begins its waterfall rounds at 3000000 and
// its bidding rounds at 300000.
StrategyCache::StrategyCache() {
    const int number = ++instanceCount;
    strategyLoadId = tier = static_cast<int>(number * kWaterfallIdRange);
    biddingLoadId = static_cast<int>(number * kBiddingIdRange);
}

void StrategyCache::lock() {
    ADLock::acquire();
}

void StrategyCache::unlock() {
    ADLock::release();
}

// The owner must not be null, since its name is read at once. The type has to be settled before
// the install step, which decides by it whether a floor is set aside.
void StrategyCache::setPlacements(Placements list, std::shared_ptr<ADStrategy> owner) {
    strategy = std::move(owner);
    strategyName = strategy->name;
    strategyType = firstWordOf(strategyName);
    // From here on these two share the icon's preload number, timeout and lack of a floor;
    // `strategyName` keeps the real name.
    if (strategyType == "minivideo" || strategyType == "bxmmsg") {
        strategyType = "icon";
    }

    placements = std::move(list);
    if (strategy->rates.empty()) {
        installWaterfall();
    } else {
        installRates();
    }
    // Counted after bidding placements and the floor have left the list: three placements of which
    // two are bidding give 1, whatever the manager's preload number is.
    maxNum = placements.size() < 2 ? 1 : manager().getPreloadNum(strategyType);
    logPrintTag(kLogTag,
                " setPlacements  -------------------   strategyName = %s  size = %zu    rates.size = %zu  floor_sid "
                "=%s ,maxNum = %d",
                strategyName.c_str(), placements.size(), rates.size(),
                floorPlacement ? floorPlacement->sid.c_str() : "", maxNum);
}

void StrategyCache::installWaterfall() {
    sortByEcpm(placements);
    // Copied after the sort, so the bidding list is in ecpm order too, and before the erase, which
    // destroys these entries.
    std::ranges::copy_if(placements, std::back_inserter(bidPlacements), &Placement::isBidding);
    std::erase_if(placements, std::mem_fn(&Placement::isBidding));
    if (strategy->floor != 0 && strategyType != kBanner && strategyType != "icon" && !placements.empty()) {
        takeFloorPlacement();
    }
}

// Relies on a list that is not empty and is sorted with the cheapest last. For ecpms 50, 20, 20 it
// takes one of the two 20s at random. If all earn the same, none is a last resort and the list
// stays whole.
void StrategyCache::takeFloorPlacement() {
    const std::size_t cheapest = std::ranges::count(placements, placements.back()->ecpm, &Placement::ecpm);
    if (cheapest == placements.size()) {
        return;
    }
    const auto chosen = placements.end() - 1 - std::rand() % cheapest;
    // Has to be copied out first, as the erase invalidates the iterator.
    floorPlacement = *chosen;
    placements.erase(chosen);
}

// Works on a copy of the weights, so the strategy's own stay complete. Bidding placements are
// dropped together with their weights and, unlike in a waterfall, are not kept for a bidding
// round.
void StrategyCache::installRates() {
    rates = strategy->rates;
    removeWhere(placements, rates, [this](const Placement& placement) {
        if (placement.isBidding()) {
            logPrintTag(kLogTag, "!!!deleteBidSourceInRate  -------------------   strategyName = %s   sid = %s",
                        strategyName.c_str(), placement.sid.c_str());
        }
        return placement.isBidding();
    });
}

// The count of top earners is used as a range of indexes from 0, which is right only if they stand
// at the front. Ecpms 80, 80, 30 give 0 or 1. An empty list also gives 0, so callers must check
// for that first.
int StrategyCache::getWaterfallIndex(const Placements& list) {
    if (list.empty()) {
        return 0;
    }
    const int highest = std::ranges::max(list, {}, &Placement::ecpm)->ecpm;
    return static_cast<int>(std::rand() % std::ranges::count(list, highest, &Placement::ecpm));
}

// Weights {10, 30, 60} sum to 100. A draw of 35 passes the running total 10 and stops at 40,
// giving index 1. Draws start at 1, so a leading weight of 0 is not hit while the sum is positive.
int StrategyCache::getRandIndex(const std::vector<int>& weights) {
    if (weights.size() < 2) {
        return 0;
    }
    const auto sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    const std::int64_t draw = sum > 0 ? std::rand() % sum + 1 : 0;
    std::int64_t total = 0;
    // The predicate adds up as it goes and depends on visiting the weights in order. `total`
    // therefore ends as the running total at the drawn entry, not as the full sum.
    const auto drawn = std::ranges::find_if(weights, [&](int weight) { return (total += weight) >= draw; });
    const int index = drawn == weights.end() ? 0 : static_cast<int>(drawn - weights.begin());
    logPrintTag(kLogTag, "StrategyCache ---   getRandIndex totalRate = %ld  tempIndex = %d   randRate = %ld", total,
                index, draw);
    return index;
}

// The lists are copies but the placements are shared: taking one out leaves `placements` whole,
// while a `failNum` changed through either list shows in both.
void StrategyCache::refillLoadPlacements() {
    loadPlacements = placements;
    loadRates = rates;
}

void StrategyCache::dropLoadPlacements(const std::function<bool(const Placement&)>& unwanted) {
    removeWhere(loadPlacements, loadRates, unwanted);
}

std::shared_ptr<Placement> StrategyCache::takeLoadPlacement() {
    if (loadPlacements.empty()) {
        return nullptr;
    }
    // Asks `rates`, not `loadRates`, which can run empty while placements remain; the strategy
    // must not turn into a waterfall half-way through a round.
    const std::size_t drawn = rates.empty() ? getWaterfallIndex(loadPlacements) : getRandIndex(loadRates);
    // There may be more weights than placements. A draw of 4 with three placements left becomes 2.
    const std::size_t index = std::min(drawn, loadPlacements.size() - 1);
    auto placement = loadPlacements[index];
    removeAt(loadPlacements, loadRates, index);
    return placement;
}

void StrategyCache::countFailure(Placement& placement) {
    if (placement.agent != kUnshieldedAgent && manager().isShield() == 1) {
        ++placement.failNum;
    }
}

// How many to load side by side depends on the load model; a model not handled here gives 0.
int StrategyCache::getParallelLoadCounts() const {
    if (strategy->loadmodel == kLoadOneByOne) {
        return 1;
    }
    if (strategy->loadmodel == kLoadFixedTiers) {
        return loadPlacements.empty() ? 0 : strategy->mulnum;
    }

    int count = 0;
    if (strategy->loadmodel == kLoadEcpmTiers && !loadPlacements.empty()) {
        // The front of the remaining list sets the tier, but its members are counted in the full
        // list. With 50, 50, 20 the tier of 50 counts 2, even when one of them has been taken
        // already.
        int tierEcpm = loadPlacements.front()->ecpm;
        for (const auto& placement : placements) {
            // A front ecpm of 0 names no tier, so the first other value met is used; if all are 0,
            // each placement counts.
            if (tierEcpm == 0) {
                tierEcpm = placement->ecpm;
            }
            count += placement->ecpm == tierEcpm;
        }
    }
    logPrintTag(kLogTag, "ADStrategyCache  loadCounts -------------------  %s = %d", strategyName.c_str(), count);
    return count;
}

bool StrategyCache::checkPlacementCanLoad(const std::shared_ptr<Placement>& placement) const {
    const CachePtr ready = getReadyItem();
    if (!placement) {
        return false;
    }
    if (strategy->loadmodel == kLoadUpToPreload || strategy->loadmodel == kLoadOneByOne || !ready) {
        return true;
    }
    // The ready ad need not come from the waterfall, and then there is no ecpm to compare with.
    const CachePtr best = getOptimalCache();
    if (!best) {
        return true;
    }
    // An ad loaded in the current round does not stop the rest of that round.
    if (best->sessionId == sessionId) {
        logPrintTag(kLogTag, "ADStrategyCache  CanLoad -------------------   sessionid  =  opt：%d  current： %d ",
                    best->sessionId, sessionId);
        return true;
    }
    logPrintTag(kLogTag, "ADStrategyCache  CanLoad -------------------   ecpm  =  opt：%d  current： %d ",
                best->placement->ecpm, placement->ecpm);
    // Against an ad from another round only a strictly higher ecpm is worth a load: with 40
    // loaded, 40 is refused and 41 goes ahead.
    return strategy->loadsInTiers() && placement->ecpm > best->placement->ecpm;
}

// Compares the placement object itself, not its sid, and looks only in `caches`, so a load of the
// floor is not noticed here.
bool StrategyCache::checkPlacementIsReady(const std::shared_ptr<Placement>& placement) const {
    return std::ranges::any_of(caches, [&](const CachePtr& cache) {
        return cache->placement == placement && (cache->status == kStatusLoading || cache->status == kStatusReady);
    });
}

CachePtr StrategyCache::newCache(const std::shared_ptr<Placement>& placement, int cacheTier, int width, int height) {
    auto cache = std::make_shared<ADCache>();
    cache->strategyName = strategyName;
    cache->strategyType = strategyType;
    cache->strategyLoadId = strategyLoadId;
    cache->tier = cacheTier;
    cache->biddingLoadId = biddingLoadId;
    cache->positionName = loadPositionName;
    cache->sessionId = sessionId;
    cache->setSize(width, height);
    cache->desc = strategy->desc;
    cache->placement = placement;
    // Comes last, so that the move to loading finds every field filled in.
    cache->setStatusLoading();
    return cache;
}

CachePtr StrategyCache::createCache(const std::shared_ptr<Placement>& placement) {
    if (!placement) {
        logPrintTag(kLogTag, " StrategyCache   loadAD  placement  is null  ");
        return nullptr;
    }
    CachePtr cache = newCache(placement, tier, loadWidth, loadHeight);
    // The id joins the pending loads of its round before the platform is asked, so the round
    // cannot look finished while this load runs.
    if (placement->isBidding()) {
        bidLoadItem->onLoad(cache->id);
    } else if (placement->bidding == 0) {
        loadItem->onLoad(cache->id);
        // Looked up rather than indexed, so a session without counts does not gain an entry.
        if (const auto counts = sessionLoadCounts.find(sessionId); counts != sessionLoadCounts.end()) {
            ++counts->second.started;
        }
    }
    (placement == floorPlacement ? floorCaches : caches).push_back(cache);
    logPrintTag(kLogTag, " StrategyCache   loadAD  placement  is  startegyName =  %s type = %s",
                placement->agent.c_str(), placement->type.c_str());
    return cache;
}

// The cache is already in its list when the platform gets the raw pointer; that list keeps it
// alive.
void StrategyCache::loadAD(const std::shared_ptr<Placement>& placement) {
    if (const CachePtr cache = createCache(placement)) {
        manager().loadAdOnPlatform(cache.get());
    } else {
        logPrintTag(kLogTag, " StrategyCache   loadAD  cache is null  ");
    }
}

// Has to run before `onLoadEnd`, which judges by the ids still pending whether the round is over.
void StrategyCache::settleLoad(const ADCache& cache) {
    (cache.placement->isBidding() ? bidLoadItem : loadItem)->onLoadResult(cache.id);
}

void StrategyCache::decideBid(ADCache& cache) {
    const int price = cache.placement->ecpm;
    // A priced bid that is already loaded is left alone, with no second result. This also means
    // that the search below cannot find the bid as its own rival.
    if (price > 0 && cache.status == kStatusReady) {
        return;
    }
    // A tie goes to the ad in hand: a bid of 30 loses to a loaded 30 and beats a loaded 29. Floor
    // ads are not asked.
    const bool won = price > 0 && !firstOf(caches, [&](const ADCache& rival) {
                         return rival.status == kStatusReady && rival.placement->ecpm >= price;
                     });
    if (!won) {
        cache.setStatusClosed();
    }
    manager().biddingResult(&cache, won);
}

void StrategyCache::onLoadEnd(int id, ADCache* cache) {
    const char* name = strategyName.c_str();
    logPrintTag(kLogTag,
                "StrategyCache  onLoadEnd  start ---  %s   sessionid = %d  getsession = %d m_time_start_load = %lu",
                name, id, bidLoadItem->sessionId, m_time_start_load);
    // A start time of 0 marks a round whose end is already handled, so it ends once. With loads 7
    // and 8 pending, the result of 7 leaves the round open and that of 8 closes it; a null cache
    // closes it at once.
    const auto isOver = [&](const ADLoadItem& round, std::uint64_t startTime) {
        return startTime != 0 && round.sessionId == id && (!cache || round.loadingIds.empty());
    };

    if (isOver(*bidLoadItem, m_time_start_bid)) {
        // Cleared before anything is reported, so a nested call with the same id finds this round
        // over.
        m_time_start_bid = 0;
        bidLoadItem->loadEnd();
        // Normally a bidding round ends without a report; it makes one only when it stands in for
        // an empty waterfall.
        if (noPlacements) {
            reportRoundEnd(id, cache);
            logPrintTag(kLogTag, "StrategyCache  bidLoadItem1---  %s   sessionid = %d", name, id);
        } else {
            logPrintTag(kLogTag, "StrategyCache  bidLoadItem---  %s   sessionid = %d ", name, id);
        }
    }
    // A round whose list came out empty half-way is still running, and no other could start if it did not end.
    if ((!noPlacements || loadItem->loading) && isOver(*loadItem, m_time_start_load)) {
        m_time_start_load = 0;
        loadItem->loadEnd();
        reportRoundEnd(id, cache);
        logPrintTag(kLogTag, "StrategyCache  onLoadEnd---  %s   sessionid = %d", name, id);
    }
    logPrintTag(kLogTag, "StrategyCache  onLoadEnd     getloadingNum = %zu sessionid = %d", loadItem->loadingIds.size(),
                id);
}

// Without a cache there is nothing to tell the manager whose round it was, so the strategy's name
// goes along instead.
void StrategyCache::reportRoundEnd(int id, ADCache* cache) const {
    if (cache) {
        manager().onLoadEnd(id, cache);
    } else {
        manager().onLoadEnd(id, strategyName);
    }
}

} // namespace zuviru::ad
