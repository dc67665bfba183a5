#pragma once

#include "sdk/ad/ADTypes.h"
#include "sdk/ad/config/ADConfig.h"
#include "sdk/ad/strategy/ADCache.h"
#include "sdk/ad/strategy/StrategyCache.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zuviru {
class MMChnl;
}

namespace zuviru::ad {

class BannerStrategyCache;

/// The positions of the pop-up chain are named this and a digit.
inline constexpr const char* kPopUpPrefix = "auto_cp";

/// Everything that the ad layer knows at run time, and every decision that it makes. A platform derives from it to do
/// the loading and showing.
///
/// Any thread may call any operation: each takes the `ADLock`. The instance lasts as long as the process.
class ADManagerImpl {
public:
    /// The Android manager, unless another was installed first.
    static ADManagerImpl* getInstance();
    /// Puts another platform under the ad layer. Call it before anything else here; the object has to last.
    static void install(ADManagerImpl& platform);

    virtual ~ADManagerImpl() = default;

    /// Seeds `rand`, restores the day's counts and starts the tick. Only the first call does anything.
    virtual void init() { startOnce(); }

    // Requests to the platform. These are made under the lock, so an override reads the cache at once and hands the
    // request itself to `ADLock::defer`.

    virtual void loadAdOnPlatform(ADCache* cache) = 0;
    virtual void openAdOnPlatform(ADCache* cache) = 0;
    virtual void closeAdOnPlatform(ADCache* cache) = 0;
    virtual void loadAndOpenOnPlatform(ADCache* /*cache*/) {}
    virtual void discardAdOnPlatform(ADCache* /*cache*/) {}
    virtual void checkAdOnPlatform(ADCache* /*cache*/) {}
    virtual void biddingResult(ADCache* /*cache*/, bool /*win*/) {}
    virtual void openResult2Android(ADCache* /*cache*/, int /*result*/) {}
    virtual void onLoadEnd(int /*sessionId*/, ADCache* /*cache*/) {}
    virtual void onLoadEnd(int /*sessionId*/, const std::string& /*text*/) {}
    virtual void onConfigResult(int /*code*/) {}
    virtual void onConfigLoaded() {}
    virtual void closeAllBanner() = 0;
    virtual void hideBanner() {}
    virtual void showBanner() {}
    virtual void setMsgColor(int /*color*/) {}

    // Questions to the platform. These are never asked under the lock.

    /// Whether the platform took the source.
    virtual bool loadAdSourceOnPlatform(ADSource* source) = 0;
    virtual ScreenSize getScreenSize() = 0;
    virtual std::string getSupportAgents() = 0;
    virtual bool isBannerVisible() { return true; }
    /// The milliseconds of a load that do not count towards its duration.
    virtual int getPauseTime(int /*cacheId*/) { return 0; }

    // State, values of the configuration, and loading: ADManagerImpl.cpp.

    /// Tells the core, which tells `setActiveStatus`.
    void setActive(int active);
    void setActiveStatus(int active);
    void setProperty(const std::string& key, std::string value);
    [[nodiscard]] std::string getProperty(const std::string& key) const;

    [[nodiscard]] int getVideoLimitOpenNum() const;
    [[nodiscard]] int getClickLimitNum() const { return -1; }
    [[nodiscard]] int getBannerUpdateTime() const;
    [[nodiscard]] int getIconUpdateTime() const;
    [[nodiscard]] int getTimeoutTimes(const std::string& type) const;
    [[nodiscard]] int getPreloadNum(const std::string& type) const;
    [[nodiscard]] int getThreadNum(const std::string& type) const;
    [[nodiscard]] int isShield() const;
    [[nodiscard]] std::string getVideoTitle() const;

    void loadAllAD();
    void reloadAllFailedAD();
    /// Gives what the position's `StrategyCache::startLoadAD` gives.
    int loadAD(const std::string& position, int width = 0, int height = 0);
    /// The code of a placement of the SDK's own network in the position's strategy; empty when it has none.
    [[nodiscard]] std::string getAPICode(const std::string& position) const;
    [[nodiscard]] static int getRandIndex(const std::vector<int>& rates) { return StrategyCache::getRandIndex(rates); }

    // Readiness and look-ups: ADManagerImplQueries.cpp.

    /// Tests every limit but does not draw the position's rate; an open draws it, and tests only the type's limits.
    [[nodiscard]] bool isAdReady(const std::string& position) const;
    [[nodiscard]] bool isAdLimit(const std::string& position) const;
    [[nodiscard]] bool isAdBeOpenInLevel(const std::string& position, int level) const;
    [[nodiscard]] bool isPositionLimit(const std::shared_ptr<ADPosition>& position) const;
    [[nodiscard]] bool isClickMaxLimit(const std::shared_ptr<StrategyCache>& strategyCache) const;
    [[nodiscard]] bool isShowMaxLimit(const std::shared_ptr<StrategyCache>& strategyCache) const;
    [[nodiscard]] bool isAdPositionExist(const std::string& position) const;
    [[nodiscard]] bool isAdTypeExist(const std::string& type) const;
    [[nodiscard]] bool isAdOpened() const;
    [[nodiscard]] bool isAdOpen(const std::string& position) const;

    [[nodiscard]] std::shared_ptr<ADPosition> getADPosition(const std::string& position) const;
    [[nodiscard]] std::string getStrategyName(const std::string& position) const;
    [[nodiscard]] std::string getPositionType(const std::string& position) const;
    [[nodiscard]] std::string getPositionName(int cacheId) const;
    [[nodiscard]] std::string getAdPositionParam(const std::string&, const std::string&) const { return {}; }
    [[nodiscard]] std::shared_ptr<StrategyCache> getStrategyCache(const std::string& strategyName) const;
    [[nodiscard]] std::shared_ptr<StrategyCache> getStrategyCacheByPosition(const std::string& position) const;
    [[nodiscard]] std::shared_ptr<StrategyCache>
    getStrategyCacheByPosition(const std::shared_ptr<ADPosition>& position) const;
    [[nodiscard]] CachePtr getADCacheByID(int id) const;
    [[nodiscard]] CachePtr getReadyCaches(const std::shared_ptr<ADPosition>& position) const;
    /// What the position's strategy has on screen, whichever position opened it.
    [[nodiscard]] CachePtr getOpenStatusCache(const std::string& position) const;

    // Opening and closing: ADManagerImplOpening.cpp. The unnamed parameters have no effect.

    void openAD(const std::string& position, int);
    void openAD(const std::string& position, const OpenCallback& callback, int);
    void openAD(const std::string& position, int width, int height, int x, int y, bool, int,
                const OpenCallback& callback = {});
    void openADByCache(ADCache* cache);
    void openAdResult(ADCache* cache, int result);
    void closeAD(const std::string& position, bool);
    /// A cache that may open now; otherwise null, with the reason in `code`.
    CachePtr getCanOpenCache(const std::string& position, int& code);
    /// The same, made ready to open at the position.
    CachePtr getCache(const std::string& position, int width, int height, int x, int y, int& code);
    /// The JSON of the cache that a ready position would open (mode 0) or has open (mode 1).
    std::string getCacheStr(const std::string& position, int width, int height, int x, int y, int mode);

    // Who hears what happens to an ad: ADManagerImplListeners.cpp.

    void onAdCacheStatusChanged(ADCache* cache);
    void onAdSourceItemClicked(ADCache* cache);
    void onBiddingStatusChanged(ADCache* cache);
    void setAdStatusChangedCallback(const StatusCallback& callback);
    void setAddGameCoinCallback(const GameCoinCallback& callback);
    void addGameCoin(ADCache* cache, int first, int second, const std::string& text);
    void setAwakenCallback(const std::function<void()>& callback);
    void awakenGame();
    [[nodiscard]] bool isAwakenADSuitable() const;
    void addAdReadyChangedCallback(const std::string& position, const std::function<void(bool)>& callback);
    void removeAdReadyChangedCallback(const std::string& position);
    void addAdPositionListener(const std::string& position, const PositionListener& listener);
    void removeAdPositionListener(const std::string& position);

    // Banners: ADManagerImplBanners.cpp. Without a position they mean the one named "banner".

    /// Hands the wish for a banner to the first banner strategy, or keeps trying until there is one.
    void openedBanner(const std::optional<std::string>& position = std::nullopt);
    void closeBanner(const std::string& position);
    void closeBanner();
    void removedBanner(const std::string& position, int flag);
    void removedBanner(int flag);
    /// Whether a banner is wanted.
    [[nodiscard]] bool getBannerFlag(const std::string& position) const;
    [[nodiscard]] bool getBannerFlag() const;
    void setBannerType(int type);
    [[nodiscard]] int getBannerType() const;
    void setBannerAlignment(BannerVAlignment vertical, BannerHAlignment horizontal);
    void getBannerAlignment(BannerVAlignment& vertical, BannerHAlignment& horizontal) const;

    // What happens unasked: ADManagerImplTick.cpp and ADManagerImplAutomatic.cpp.

    /// Starts the thread that calls `tick` every second.
    void updateTimes();
    void tick();
    /// Lets the tick retry failed loads and refresh icons and banners.
    void setAutoCheckFlag(bool enabled) { m_autoCheckFlag = enabled; }
    void startAuto(const std::string& position);
    void stopAuto(const std::string& position);
    void updateAuto(int seconds);
    /// Fixes the pop-up chain, on the first call only.
    void updateLtPoses();
    /// The chain position after this one; the first for a position outside the chain; empty at the end.
    [[nodiscard]] std::string getLtPosName(const std::string& position) const;
    void continuePopAd(StrategyCache*, const std::string& position);

    // Applying a configuration: ADManagerImplApply.cpp.

    /// Applies the saved or the packaged configuration, and listens for the address of a newer one.
    void initConfig();
    /// Applies the fetched configuration, unless it is in use.
    void checkInitConfig(bool discardShown);
    void loadAdConfig(const std::shared_ptr<ADConfig>& config);

    // Fetching a configuration: ADManagerImplFetch.cpp.

    virtual void startLoadAD();
    void onMMChnlChanged(MMChnl* channel);
    /// Starts fetching from this address, or reports why not.
    void setApiGet(const std::string& url);
    /// Fetches in the background until it has a reply or gives up.
    void startUpdateADCfg();
    /// One blocking request. 0 with the reply in `text`, or 1.
    int updateADCfg(std::string& text);
    /// One blocking request, and what follows from its reply.
    int forceUpdateADCfg();
    void forceUpdateInThread();
    /// Takes the Java side's fall-back when there is no configuration at all.
    void initDDCfg();
    /// Asks in the background whether the user has a new sid, and fetches again if so.
    void updateUser();
    /// The "debug" value that requests carry.
    int getShield();
    void setShield(int shield);

protected:
    /// The body of `init`. False when it has run before.
    bool startOnce();

private:
    enum class BannerWish { Waiting = -1, Cancelled = 0, HandedOver = 1 };
    enum class ShownAds { Keep, Discard };

    /// The passes of the tick since each of its slower jobs last ran.
    struct TickCounters {
        int autoSeconds = 0;
        int halfMinute = 0;
        int userSeconds = 0;
    };

    static constexpr const char* kSavedConfigKey = "ConfigAD2";

    [[nodiscard]] const CfgLimit& limits() const;
    [[nodiscard]] std::shared_ptr<StrategyCache> servingStrategy(const std::shared_ptr<ADPosition>& position) const;
    [[nodiscard]] std::shared_ptr<BannerStrategyCache> bannerStrategyOf(const std::string& position) const;
    void readFirstLaunchTime();

    void reportFailedOpen(const std::string& position, int code, const OpenCallback& callback);
    void deliverOpenResult(ADCache& cache, int result);
    void closeShownAt(const StrategyCache& strategyCache, const std::string& position);
    void notifyListener(const ADCache& cache, AdPositionListenerEvent event);
    void onClosed(const ADCache& cache);

    bool checkLoads();
    void refreshShownAds();
    void advanceAutoPositions();
    void checkEveryHalfMinute(bool justReloaded);
    void countTowardsUserRefresh();

    void readLocalConfigs();
    void applyConfig(const std::shared_ptr<ADConfig>& config, ShownAds shownAds);
    bool chooseConfig(const std::shared_ptr<ADConfig>& config);
    ByName<Placement> registerSources(const ADConfig& config);
    void keepShownCaches();
    void bindPlacements(const ByName<Placement>& available);
    void sortWaterfallPlacements();
    void initADStrategyCache();

    void runUpdatePass(int failures);
    std::chrono::seconds tryUpdate(int& failures);
    [[nodiscard]] bool givesUpOnFailure() const;
    [[nodiscard]] std::string requestQuery(const char* logPrefix);
    void acceptReply(const std::string& text);
    void saveAndApply(const std::shared_ptr<ADConfig>& config);
    void refreshUser();

    // The `ADLock` guards whatever is not atomic.

    std::atomic<bool> m_inited = false;
    std::atomic<int> m_active = 1;
    std::atomic<bool> m_autoCheckFlag = false;
    std::atomic<int> m_shield = 0;
    std::atomic<std::int64_t> m_firstLaunchTime = 0; ///< Milliseconds since 1970; 0 while unknown.

    std::mutex m_requestMutex; ///< Lets one configuration request run at a time. Nothing else waits for it.
    int m_debug = 0;
    std::string m_apiGet;
    bool m_netUpdateTask = false;
    std::int64_t m_expiresTime = 0; ///< Seconds since 1970 before which nothing is fetched.

    std::shared_ptr<ADConfig> m_adConfigSaved;
    std::shared_ptr<ADConfig> m_adConfigDefault;
    std::shared_ptr<ADConfig> m_adConfigNet;
    std::shared_ptr<ADConfig> m_adConfigChosen; ///< The one in use, or the one being built aside to replace it.
    std::shared_ptr<ADConfig> m_adConfigCurrent;
    std::map<std::string, Placements> m_strategyPlacements;
    ByName<StrategyCache> m_strategyCaches;
    Caches m_keptCaches; ///< Ads of an earlier configuration that are still on screen.

    GameCoinCallback m_addGameCoinCallback;
    StatusCallback m_statusChangedCallback;
    std::function<void()> m_awakenCallback;
    std::unordered_map<std::string, OpenCallback> m_openCallbacks;
    std::unordered_map<std::string, std::function<void(bool)>> m_adReadyChangedCallbacks;
    std::unordered_map<std::string, PositionListener> m_positionListeners;
    std::unordered_map<std::string, std::string> m_properties;

    BannerWish m_bannerState = BannerWish::Waiting;
    TickCounters m_tick;
    int m_invalidCheckSeconds = 0;
    bool m_hasInvalidCache = false; ///< Ads expired without a reload, so every return to the front reloads.
    std::vector<std::string> m_autoPositionNames;
    std::vector<std::string> m_ltPositionNames; ///< The pop-up chain.
    bool m_ltPositionsFixed = false;
};

[[nodiscard]] inline ADManagerImpl& manager() {
    return *ADManagerImpl::getInstance();
}

} // namespace zuviru::ad
