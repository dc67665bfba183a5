#pragma once

#include "sdk/ad/config/ADSource.h"
#include "sdk/ad/config/ADStrategy.h"
#include "sdk/ad/strategy/ADCache.h"
#include "sdk/ad/strategy/ADLoadItem.h"
#include "sdk/ad/strategy/StrategyCounters.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zuviru::ad {

/// What a request to load gives. Java sees these numbers.
enum LoadResult : int {
    kLoadNotTried = 0,
    kLoadStarted = 1,
    kLoadUnknownPosition = -1,
    kLoadRoundRunning = -2,
    kLoadNotAllowed = -3,
    kLoadListEmpty = -4,
    kLoadNothingTaken = -5,
    kLoadNotWorthIt = -7,
};

/// The load statistics of a waterfall round.
enum RoundEvent : int {
    kRoundLoad = 0,
    kRoundLoaded = 1,
    kRoundLoadFail = 2,
    kRoundLoadTimeout = 3,
    kRoundLoadError = 4,
};

/// One strategy at work: its placements, every cache made to load one of them, and the rounds in which they load.
///
/// A waterfall round works down the placements by ecpm; a bidding round, beside it, asks every bidding placement.
/// The manager holds the `ADLock` around each call here, except `checkAndUpdate`.
class StrategyCache : public std::enable_shared_from_this<StrategyCache> {
public:
    /// The loads of one waterfall round.
    struct LoadCounts {
        int started = 0;
        int failed = 0;
        int timedOut = 0; ///< Of those that have not failed since.
    };

    StrategyCache();
    virtual ~StrategyCache() = default;

    void setPlacements(Placements list, std::shared_ptr<ADStrategy> owner);
    void setLoadPositionName(std::string name) { loadPositionName = std::move(name); }
    [[nodiscard]] StrategyCounters counters() const { return StrategyCounters(strategyName); }

    // What happened to a cache.
    virtual void statusChanged(ADCache* cache);
    virtual void openResult(ADCache* /*cache*/, int /*result*/) {}
    virtual void onClicked(ADCache* cache);
    virtual void bidChanged(ADCache* /*cache*/) {}

    // Finding a cache. Each gives null when there is none.
    [[nodiscard]] virtual CachePtr getCacheByID(int id) const;
    /// The cache to show next.
    [[nodiscard]] virtual CachePtr getReadyItem() const;
    [[nodiscard]] virtual CachePtr getOpenedCache(const std::string& ignoredPosition) const;
    [[nodiscard]] virtual CachePtr getOpenStatusCache(const std::string& positionName) const;
    [[nodiscard]] virtual CachePtr getOpenStatusCache() const;
    /// The loaded waterfall cache with the highest ecpm.
    [[nodiscard]] virtual CachePtr getOptimalCache() const;

    // Loading.
    /// The size of the next tier.
    [[nodiscard]] virtual int getParallelLoadCounts() const;
    virtual int startLoadAD(int /*width*/, int /*height*/) { return kLoadNotTried; }
    virtual void reLoadAD() {}
    virtual void loadAD(const std::shared_ptr<Placement>& placement);
    virtual CachePtr createCache(const std::shared_ptr<Placement>& placement);
    virtual int loadAD() { return kLoadNotTried; }
    /// False when an ad that is loaded already earns as much.
    [[nodiscard]] bool checkPlacementCanLoad(const std::shared_ptr<Placement>& placement) const;
    /// Whether the placement has a cache that is loading or loaded.
    [[nodiscard]] bool checkPlacementIsReady(const std::shared_ptr<Placement>& placement) const;
    /// Ends the round of that id: after a cache's result only when no load is pending, without a cache regardless.
    void onLoadEnd(int id, ADCache* cache);
    /// Sends a `RoundEvent`. `subTime` is left out of its duration.
    void onStrategyTj(int type, int roundId, int code, int subTime);
    void onSessionChange() { sessions.emplace(sessionId, 0); }

    // What only a banner does.
    virtual void closeAD() {}
    virtual void openedBanner() {}
    virtual void openedBanner(const std::string& /*positionName*/) {}
    virtual void openAD() {}

    // The passing of time.
    /// Refreshes an icon that has been on screen long enough.
    virtual void checkAndUpdate(int seconds);
    /// Times out one overdue load, and an overdue round.
    void checkTimeOut();
    /// Forgets old caches without telling the platform.
    void removeInvalidCache();
    /// Discards old caches on the platform. True when some went and loading was not restarted.
    bool checkInvalidCache(bool restart);
    /// Forgives the placements' failures some time after `allFail`.
    void checkReset();
    void allFail();

    /// One of the first entries of a sorted list, which share its highest ecpm.
    [[nodiscard]] static int getWaterfallIndex(const Placements& list);
    /// An index drawn with these weights.
    [[nodiscard]] static int getRandIndex(const std::vector<int>& weights);

    void lock();
    void unlock();
    void lockFloor() { floorMutex.lock(); }
    void unlockFloor() { floorMutex.unlock(); }

    std::string strategyName;
    std::string strategyType; ///< The first word of the name.
    std::shared_ptr<ADStrategy> strategy;
    int maxNum = CfgLimit::kDefaultPreload; ///< Ads to keep loaded.

    Placements placements;  ///< Without the bidding ones and the floor.
    std::vector<int> rates; ///< Their weights, possibly fewer; empty for a waterfall.
    Placements bidPlacements;
    std::shared_ptr<Placement> floorPlacement; ///< The cheap last resort, loaded once a round.

    Caches caches; ///< Oldest first.
    Caches floorCaches;

    // What new caches are given.
    std::string loadPositionName;
    int loadWidth = 0;
    int loadHeight = 0;

    // The waterfall round.
    Placements loadPlacements; ///< Those that it has yet to try.
    std::vector<int> loadRates;
    std::shared_ptr<ADLoadItem> loadItem = std::make_shared<ADLoadItem>();
    std::uint64_t m_time_start_load = 0; ///< 0 once its end is reported.
    int strategyLoadId = 0;
    int sessionId = 0;
    int tier = 0;
    bool newRound = true;      ///< The next load rebuilds the list.
    bool roundPending = false; ///< No load has succeeded or failed yet.
    bool noPlacements = false; ///< The list came out empty, so the bidding round stands for this one.
    std::map<int, int> sessions;
    std::map<int, LoadCounts> sessionLoadCounts;
    std::unordered_map<int, std::uint64_t> loadStartTimes; ///< By round; 0 once its outcome is reported.
    std::uint64_t allFailTime = 0;                         ///< When a round first ran out of placements.

    // The bidding round.
    Placements bidLoadPlacements;
    std::shared_ptr<ADLoadItem> bidLoadItem = std::make_shared<ADLoadItem>();
    std::uint64_t m_time_start_bid = 0;
    int biddingLoadId = 0;
    bool newBidRound = true;

    // What is on screen.
    CachePtr iconCache;
    int iconSubTime = -1; ///< Seconds that the icon has been showing; -1 while none is.
    bool iconRefreshing = false;
    int plaqueOpenCount = 0;     ///< Interstitials since the pop-up chain last ran.
    bool clearClickEcpm = false; ///< No click came since the list was built.

protected:
    /// A cache of this strategy and its current rounds, moved to loading but in no list yet.
    [[nodiscard]] CachePtr newCache(const std::shared_ptr<Placement>& placement, int cacheTier, int width, int height);
    void refillLoadPlacements();
    void dropLoadPlacements(const std::function<bool(const Placement&)>& unwanted);
    /// Takes one out of `loadPlacements`, by ecpm or by weight; null when it is empty.
    std::shared_ptr<Placement> takeLoadPlacement();
    /// Counts a failure against the placement, if the configuration wants that.
    static void countFailure(Placement& placement);
    [[nodiscard]] bool isClickLimited(const Placement& placement) const;
    [[nodiscard]] CachePtr firstLoadedBid() const;
    /// A bid wins unless a loaded ad earns as much; a losing one is closed.
    void decideBid(ADCache& cache);

private:
    void installWaterfall();
    void installRates();
    void takeFloorPlacement();
    [[nodiscard]] CachePtr findCache(const std::function<bool(const ADCache&)>& test) const;
    [[nodiscard]] CachePtr chooseByEcpm() const;
    [[nodiscard]] CachePtr chooseByRate() const;
    void trackIcon(ADCache& cache);
    void trackInterstitial(const ADCache& cache);
    void settleLoad(const ADCache& cache);
    [[nodiscard]] CachePtr findOverdueLoad() const;
    void reportRoundEnd(int id, ADCache* cache) const;
    void discard(ADCache& cache);

    std::recursive_mutex floorMutex;
};

} // namespace zuviru::ad
