// A banner is wished for, not opened: its strategy shows and rotates it from then on.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/BannerStrategyCache.h"
#include "sdk/core/Log.h"
#include "sdk/core/Text.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

constexpr std::chrono::seconds kWishRetry(3);

// The properties that Java reads.
constexpr const char* kTypeProperty = "BannerType";
constexpr const char* kVerticalProperty = "BannerVAlignment";
constexpr const char* kHorizontalProperty = "BannerHAlignment";

} // namespace

void ADManagerImpl::openedBanner(const std::optional<std::string>& position) {
    logPrintTag(kLogTag, "openedBanner");
    const ADLock lock;
    const auto taker = std::ranges::find_if(m_strategyCaches, [](const auto& each) { return namesBanner(each.first); });
    if (taker != m_strategyCaches.end()) {
        position ? taker->second->openedBanner(*position) : taker->second->openedBanner();
        m_bannerState = BannerWish::HandedOver;
    } else if (m_bannerState == BannerWish::Cancelled) {
        m_bannerState = BannerWish::Waiting;
    } else if (m_bannerState == BannerWish::Waiting) {
        Timekeeper::current().after(kWishRetry, [this, position] {
            const ADLock retryLock;
            if (m_bannerState == BannerWish::Waiting) {
                openedBanner(position);
            }
        });
    }
}

void ADManagerImpl::closeBanner(const std::string& position) {
    const ADLock lock;
    if (m_bannerState != BannerWish::HandedOver) {
        m_bannerState = BannerWish::Cancelled;
    }
    if (const auto strategyCache = getStrategyCacheByPosition(position)) {
        closeShownAt(*strategyCache, position);
    }
}

void ADManagerImpl::closeBanner() {
    closeBanner(kBanner);
}

std::shared_ptr<BannerStrategyCache> ADManagerImpl::bannerStrategyOf(const std::string& position) const {
    return std::dynamic_pointer_cast<BannerStrategyCache>(getStrategyCacheByPosition(position));
}

void ADManagerImpl::removedBanner(const std::string& position, int flag) {
    const ADLock lock;
    if (const auto banners = bannerStrategyOf(position)) {
        banners->removedAD(flag);
    }
}

void ADManagerImpl::removedBanner(int flag) {
    removedBanner(kBanner, flag);
}

bool ADManagerImpl::getBannerFlag(const std::string& position) const {
    const ADLock lock;
    const auto banners = bannerStrategyOf(position);
    return banners && banners->updateBannerFlag;
}

bool ADManagerImpl::getBannerFlag() const {
    return getBannerFlag(kBanner);
}

void ADManagerImpl::setBannerType(int type) {
    setProperty(kTypeProperty, valueToString(type));
}

int ADManagerImpl::getBannerType() const {
    return stringToValue<int>(getProperty(kTypeProperty));
}

void ADManagerImpl::setBannerAlignment(BannerVAlignment vertical, BannerHAlignment horizontal) {
    const ADLock lock;
    setProperty(kVerticalProperty, valueToString(static_cast<int>(vertical)));
    setProperty(kHorizontalProperty, valueToString(static_cast<int>(horizontal)));
}

void ADManagerImpl::getBannerAlignment(BannerVAlignment& vertical, BannerHAlignment& horizontal) const {
    const ADLock lock;
    vertical = BannerVAlignment{stringToValue<int>(getProperty(kVerticalProperty))};
    horizontal = BannerHAlignment{stringToValue<int>(getProperty(kHorizontalProperty))};
}

} // namespace zuviru::ad
