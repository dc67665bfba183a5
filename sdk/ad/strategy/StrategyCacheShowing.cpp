// Which cache a strategy shows, and what follows a show: clicks, icon refreshes and the pop-up chain.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/StrategyCache.h"
#include "sdk/core/Log.h"

#include <cstdlib>
#include <utility>

namespace zuviru::ad {
namespace {

bool coinFlip() {
    return std::rand() % 100 >= 50;
}

} // namespace

CachePtr StrategyCache::findCache(const std::function<bool(const ADCache&)>& test) const {
    const CachePtr found = firstOf(caches, test);
    return found ? found : firstOf(floorCaches, test);
}

CachePtr StrategyCache::getCacheByID(int id) const {
    return findCache([id](const ADCache& cache) { return cache.id == id; });
}

CachePtr StrategyCache::getOpenedCache(const std::string& /*ignoredPosition*/) const {
    return findCache([](const ADCache& cache) { return cache.status == kStatusOpened; });
}

CachePtr StrategyCache::getOpenStatusCache(const std::string& positionName) const {
    return findCache([&](const ADCache& cache) { return cache.isOnScreen() && cache.positionName == positionName; });
}

CachePtr StrategyCache::getOpenStatusCache() const {
    return findCache(&ADCache::isOnScreen);
}

CachePtr StrategyCache::getOptimalCache() const {
    CachePtr best;
    for (const CachePtr& cache : caches) {
        if (cache->status == kStatusReady && cache->placement->bidding == 0 &&
            (!best || cache->placement->ecpm > best->placement->ecpm)) {
            best = cache;
        }
    }
    return best;
}

CachePtr StrategyCache::firstLoadedBid() const {
    return firstOf(caches,
                   [](const ADCache& cache) { return cache.status == kStatusReady && cache.placement->isBidding(); });
}

CachePtr StrategyCache::getReadyItem() const {
    // Here the name decides, whether or not the strategy has rates.
    const bool byRate = contains(strategyName, "rate") && !contains(strategyName, "waterfall");
    CachePtr choice = byRate ? chooseByRate() : chooseByEcpm();
    if (choice && isClickLimited(*choice->placement)) {
        choice = nullptr;
    }
    logPrintTag(kLogTag, "StrategyCache ---   getReadyItem  strategyName = %s , ret = %d", strategyName.c_str(),
                !choice);
    return choice;
}

CachePtr StrategyCache::chooseByEcpm() const {
    CachePtr choice;
    for (const CachePtr& cache : caches) {
        if (!cache->isAvailable()) {
            continue;
        }
        const int ecpm = cache->placement->ecpm;
        if (!choice || ecpm > choice->placement->ecpm || (ecpm == choice->placement->ecpm && coinFlip())) {
            choice = cache;
        }
    }
    return choice ? choice : firstOf(floorCaches, std::mem_fn(&ADCache::isAvailable));
}

CachePtr StrategyCache::chooseByRate() const {
    std::vector<std::pair<CachePtr, int>> candidates;
    std::int64_t sum = 0;
    for (const CachePtr& cache : caches) {
        for (std::size_t index = 0; index < placements.size() && index < rates.size(); ++index) {
            if (cache->isAvailable() && placements[index]->sid == cache->placement->sid) {
                candidates.emplace_back(cache, rates[index]);
                sum += rates[index];
            }
        }
    }
    if (sum < 1) {
        return nullptr;
    }

    // The draw starts at 0, which leans one step towards the first candidate.
    const std::int64_t draw = std::rand() % sum;
    std::int64_t total = 0;
    for (const auto& [cache, weight] : candidates) {
        total += weight;
        logPrintTag(kLogTag, "StrategyCache ---   getReadyItem  strategyName = %s , totalNum = %ld  randomNum = %ld ",
                    strategyName.c_str(), total, draw);
        if (total >= draw) {
            logPrintTag(kLogTag, "StrategyCache ---   getReadyItem  strategyName = %s , totalNum = %ld   sid = %s",
                        strategyName.c_str(), total, cache->sid().c_str());
            return cache;
        }
    }
    return nullptr;
}

bool StrategyCache::isClickLimited(const Placement& placement) const {
    return hasReached(counters().clicksOn(placement.sid).get(), strategy->clicklimit);
}

void StrategyCache::onClicked(ADCache* cache) {
    if (!cache || !cache->placement) {
        return;
    }
    const Placement& placement = *cache->placement;
    ++cache->clickCount;
    logPrintTag(kLogTag, "ADStrategyCache  onClicked -------------------  %s = %d  Clickmax =%d Clicklimit=%d",
                placement.sid.c_str(), cache->clickCount, strategy->clickmax, strategy->clicklimit);
    const std::int64_t clicks = counters().clicks().get();
    counters().clicksOn(placement.sid).set(cache->clickCount);
    if (cache->clickCount == 1 && strategy->clickmax > 0 && clicks < strategy->clickmax) {
        counters().clicks().set(clicks + 1);
    }

    clearClickEcpm = false;
    counters().clickEcpm().set(placement.ecpm);
    logPrintTag(kLogTag, "StrategyCache   clickEcpm   ecpm = %d   ", placement.ecpm);
    savePreferences();
}

void StrategyCache::statusChanged(ADCache* cache) {
    if (cache->prevStatus == kStatusLoading) {
        settleLoad(*cache);
    }
    if (strategyType == "icon") {
        trackIcon(*cache);
    }
    if (contains(strategyType, "plaque") && strategy->ltInterval > 0) {
        trackInterstitial(*cache);
    }
}

void StrategyCache::trackIcon(ADCache& cache) {
    if (cache.status == kStatusOpened) {
        iconSubTime = 0;
        iconCache = cache.shared_from_this();
    } else if (cache.status == kStatusClosing || cache.status == kStatusClosed) {
        iconSubTime = -1;
    }
    if (cache.status != kStatusClosed) {
        return;
    }

    const CachePtr former = std::exchange(iconCache, nullptr);
    if (!former || !iconRefreshing) {
        return;
    }
    const auto param = [&](const char* name) { return former->getParamsValue(name, 0); };
    manager().openAD(former->positionName, param("width"), param("height"), param("x"), param("y"), false, 0);
    iconRefreshing = false;
    startLoadAD(param("width"), param("height"));
}

void StrategyCache::trackInterstitial(const ADCache& cache) {
    const bool inChain = contains(cache.positionName, kPopUpPrefix);
    if (cache.status == kStatusOpened) {
        plaqueOpenCount = inChain ? 0 : plaqueOpenCount + 1;
    }
    if (cache.prevStatus != kStatusOpened || cache.status != kStatusClosed) {
        return;
    }
    manager().updateLtPoses();
    if (inChain || plaqueOpenCount >= strategy->ltInterval) {
        manager().continuePopAd(this, cache.positionName);
    }
}

void StrategyCache::checkAndUpdate(int seconds) {
    const ADLock lock;
    if (iconSubTime < 0) {
        return;
    }
    iconSubTime += seconds;
    const int period = manager().getIconUpdateTime();
    if (!hasReached(iconSubTime, period) || !iconCache || !getReadyItem()) {
        return;
    }
    logPrintTag(kLogTag, " checkAndUpdate  ------ strategyName = %s     iconUpdateTime = %d   iconSubTime = %d ",
                strategyName.c_str(), period, iconSubTime);
    iconSubTime = 0;
    iconRefreshing = true;
    manager().closeAD(iconCache->getPositionName(), false);
}

} // namespace zuviru::ad
