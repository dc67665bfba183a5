#pragma once

#include "sdk/ad/strategy/StrategyCache.h"

namespace zuviru::ad {

/// The strategy cache of banners. It loads all its placements at once, and while a banner is wanted it keeps one on
/// screen and replaces it at every refresh.
class BannerStrategyCache : public StrategyCache {
public:
    using StrategyCache::loadAD;

    int startLoadAD(int width, int height) override;
    /// Loads every placement that has no ad loading or loaded.
    int loadAD() override;
    [[nodiscard]] virtual bool checkLoadEnable() const;
    /// Restores the whole rotation, without the placements that are failing or clicked out.
    void resetPlacements();

    void statusChanged(ADCache* cache) override;
    void openResult(ADCache* cache, int result) override;
    void bidChanged(ADCache* cache) override;
    void checkAndUpdate(int seconds) override;

    void openedBanner() override;
    void openedBanner(const std::string& positionName) override;
    /// Replaces the banner on screen with the next one.
    void openAD() override;
    /// Asks the platform to load the next banner and show it in one request.
    void loadAndShow();
    void opened();
    void closeAD() override;
    /// The platform took the banner away. With a flag other than 0, the next wish starts the rotation afresh.
    virtual void removedAD(int flag);

    [[nodiscard]] CachePtr getReadyItem() const override;
    [[nodiscard]] CachePtr getBiddingCache() const { return firstLoadedBid(); }
    /// The next banner of the rotation: a loaded one, or with `load` a new cache for the next placement.
    CachePtr getNextItem(bool load);

    void setBannerPositionName(std::string name) { bannerPositionName = std::move(name); }
    [[nodiscard]] std::string getBannerPositionName() const { return bannerPositionName; }

    std::string bannerPositionName;
    int bannerSubTime = 0;         ///< Seconds towards the next refresh.
    bool updateBannerFlag = false; ///< A banner is wanted.
    bool isOpend = false;          ///< The rotation has started.
    bool bannerRemoved = false;    ///< The refresh timer runs although no banner is visible.

private:
    CachePtr nextLoadedItem();
    static void replaceBannerWith(ADCache& cache);
};

} // namespace zuviru::ad
