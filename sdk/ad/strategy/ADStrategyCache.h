#pragma once

#include "sdk/ad/strategy/StrategyCache.h"

namespace zuviru::ad {

/// The strategy cache of every ad type but banners: each result of a load decides what loads next.
class ADStrategyCache : public StrategyCache {
public:
    using StrategyCache::loadAD;

    /// Starts the waterfall round and the bidding round, each unless it is running. Gives a `LoadResult`, or the
    /// round's id when a `kLoadUpToPreload` round got going.
    int startLoadAD(int width, int height) override;
    /// Loads the round's next placement.
    int loadAD() override;
    void statusChanged(ADCache* cache) override;
    void bidChanged(ADCache* cache) override;

    [[nodiscard]] virtual bool hasNextPlacement() const { return checkLoadEnable() && !loadPlacements.empty(); }
    /// Whether the strategy is within its limits and wants another ad.
    [[nodiscard]] virtual bool checkLoadEnable() const;
    [[nodiscard]] virtual bool isLoading() const;
    /// Whether today's clicks or shows are used up.
    [[nodiscard]] bool isStrategyLimint() const;

    /// Rebuilds the round's list, without the placements that are too dear, failing or clicked out.
    void resetPlacements();
    std::shared_ptr<Placement> getCanLoadPlacement() { return takeLoadPlacement(); }

    [[nodiscard]] bool isLoadFloorEnable() const;
    [[nodiscard]] bool loadFloor() const { return isLoadFloorEnable(); }

    int loadBidAD();
    /// Takes one out of the bidding round's list, at random.
    std::shared_ptr<Placement> getBidPlacement();
    void resetBiddingPlacements() { bidLoadPlacements = bidPlacements; }
    [[nodiscard]] bool isBiddingExist() const;

private:
    int startWaterfallRound(int width, int height);
    int loadFirstTier();
    int loadUpToPreload();
    int startBiddingRound(int width, int height, int waterfallResult);
    void failRound();
    void skipDearPlacements();
    [[nodiscard]] int threadNum() const;

    void countShow();
    void biddingStatusChanged(ADCache& cache);
    void waterfallStatusChanged(ADCache& cache);
    void onLoaded(ADCache& cache);
    void onLoadMissed(ADCache& cache);
    int loadAfterMiss(const ADCache& cache);
    void tallyMiss(const ADCache& cache);
    void rememberShowEcpm(const Placement& placement);
    void reportOutcome(RoundEvent event, const ADCache& cache);
};

} // namespace zuviru::ad
