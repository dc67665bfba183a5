// Whether a position may show an ad, and the look-ups by position and by id.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/FileUtils.h"
#include "sdk/core/Log.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

// "minivideo" contains "video" and has to be ruled out by name: "video_rate" counts,
// "minivideo_rate" does not.
bool fillsTheScreen(const std::string& strategyName) {
    return contains(strategyName, "plaque") || contains(strategyName, "splash") ||
           (contains(strategyName, "video") && !contains(strategyName, "minivideo"));
}

/// The seconds that a strategy leaves between two shows. For icons and banners the number is a refresh period instead.
int showInterval(const ADStrategy& strategy, const CfgLimit& limits) {
    // With 0 the "too soon" test in isShowMaxLimit can never hold.
    if (strategy.type == "icon" || strategy.type == kBanner) {
        return 0;
    }
    // An interval of -1 means that the strategy sets none, and the limit of its type applies. An
    // own interval of 0 is a real value and means no wait, except under kLoadUpToPreload, where
    // the type's limit is used whatever the strategy says.
    const bool hasOwn = strategy.interval != -1 && strategy.loadmodel != kLoadUpToPreload;
    return hasOwn ? strategy.interval : limits.getLimitTimes(strategy.type);
}

} // namespace

// isAdLimit has to come first: it is true for an unknown position, which is why the entry can be
// used below without a null check. A missing strategy cache passes both maximum checks and then
// fails in getReadyCaches. A banner needs no loaded cache to be ready.
bool ADManagerImpl::isAdReady(const std::string& position) const {
    const ADLock lock;
    if (isAdLimit(position)) {
        return false;
    }
    const auto entry = getADPosition(position);
    const auto strategyCache = getStrategyCacheByPosition(entry);
    if (isClickMaxLimit(strategyCache) || isShowMaxLimit(strategyCache)) {
        return false;
    }
    return namesBanner(entry->strategy) || getReadyCaches(entry);
}

// An unknown position counts as limited. Banners skip both the launch delay and the limit on their
// type.
bool ADManagerImpl::isAdLimit(const std::string& position) const {
    const ADLock lock;
    const auto entry = getADPosition(position);
    if (!entry) {
        return true;
    }
    return !namesBanner(entry->strategy) && (isPositionLimit(entry) || ADData::getInstance()->isLimited(entry->type));
}

bool ADManagerImpl::isAdBeOpenInLevel(const std::string& position, int level) const {
    const auto entry = getADPosition(position);
    return entry && entry->allowsLevel(level) && isAdReady(position);
}

// While the value is 0, each tick reads the file again; the first number other than 0 ends that.
void ADManagerImpl::readFirstLaunchTime() {
    // Once written the file never changes, so readiness need not read it.
    if (m_firstLaunchTime == 0) {
        const FileUtils& files = *FileUtils::getInstance();
        m_firstLaunchTime = leadingInteger(files.getStringFromFile(files.getWritablePath() + "launch_time.txt"));
    }
}

// A missing position is limited, one without extra parameters is not. Otherwise the position is
// held back for delaySecond after the first launch, in milliseconds: with a first launch at
// 1000000 and a delay of 60 seconds, it is limited up to and including 1060000.
bool ADManagerImpl::isPositionLimit(const std::shared_ptr<ADPosition>& position) const {
    if (!position || !position->extraparam) {
        return !position;
    }
    const std::int64_t delay = position->extraparam->delaySecond * kMillisPerSecond;
    return Timekeeper::current().sinceEpoch() - delay <= m_firstLaunchTime;
}

// Without a strategy there is nothing to compare with, so the answer is "not limited"; callers
// must find out elsewhere whether the strategy exists.
bool ADManagerImpl::isClickMaxLimit(const std::shared_ptr<StrategyCache>& strategyCache) const {
    if (!strategyCache || !strategyCache->strategy) {
        return false;
    }
    const ADStrategy& strategy = *strategyCache->strategy;
    const std::int64_t clicks = strategyCache->counters().clicks().get();
    logPrintTag(kLogTag, "isClickMaxLimit     strategyName = %s   clcikmax = %d click = %ld", strategy.name.c_str(),
                strategy.clickmax, clicks);
    return hasReached(clicks, strategy.clickmax);
}

// Limits for any of three reasons: too soon after the launch, too soon after the last show, or as
// many shows as the maximum. All times here are in seconds. A maximum of 0 does not limit, because
// the count has to be above 0 as well.
bool ADManagerImpl::isShowMaxLimit(const std::shared_ptr<StrategyCache>& strategyCache) const {
    if (!strategyCache || !strategyCache->strategy) {
        return false;
    }
    const ADLock lock;
    const ADStrategy& strategy = *strategyCache->strategy;
    const std::int64_t now = Timekeeper::current().epochSeconds();
    const std::int64_t sinceLaunch = now - launchTime().get();
    const std::int64_t sinceShow = now - strategy.lastShowTime;
    const std::int64_t shows = strategyCache->counters().shows().get();
    // The values printed as showmax, interval and delay are the shows so far and the seconds since
    // the last show and since the launch, not the configured limits.
    logPrintTag(kLogTag, "isShowMaxLimit     strategyName = %s   showmax = %ld interval = %lu delay = %ld",
                strategy.name.c_str(), shows, sinceShow, sinceLaunch);
    // A negative difference means that the clock was set back, and it does not block. With an
    // interval of 30 and a last show at 1000, a show at 1029 is too soon, while 1030 and 990 are
    // not.
    const bool tooSoon = sinceShow >= 0 && sinceShow < showInterval(strategy, limits());
    // Equal, not at least: a count above a maximum that was lowered since does not limit.
    return sinceLaunch < strategy.delay || tooSoon || (shows > 0 && shows == strategy.showmax);
}

bool ADManagerImpl::isAdPositionExist(const std::string& position) const {
    return getStrategyCacheByPosition(position) != nullptr;
}

// A type is served under either of two strategy names: "video" is looked up as "video_rate" and
// then as "video_waterfall".
bool ADManagerImpl::isAdTypeExist(const std::string& type) const {
    return getStrategyCache(type + "_rate") || getStrategyCache(type + "_waterfall");
}

// Asks about strategies that fill the screen, so an open banner or icon does not count. For a
// single position of any kind there is isAdOpen.
bool ADManagerImpl::isAdOpened() const {
    const ADLock lock;
    return std::ranges::any_of(m_strategyCaches, [](const auto& entry) {
        return fillsTheScreen(entry.first) && entry.second->getOpenStatusCache();
    });
}

bool ADManagerImpl::isAdOpen(const std::string& position) const {
    const ADLock lock;
    const auto strategyCache = getStrategyCacheByPosition(position);
    return strategyCache && strategyCache->getOpenStatusCache(position);
}

// Hands out a shared pointer taken under the lock, so the entry stays valid for the caller even if
// the current config is replaced meanwhile.
std::shared_ptr<ADPosition> ADManagerImpl::getADPosition(const std::string& position) const {
    return locked([&] { return m_adConfigCurrent ? m_adConfigCurrent->getPositionByName(position) : nullptr; });
}

std::string ADManagerImpl::getStrategyName(const std::string& position) const {
    const auto entry = getADPosition(position);
    return entry ? entry->strategy : "";
}

std::string ADManagerImpl::getPositionType(const std::string& position) const {
    const auto entry = getADPosition(position);
    return entry ? entry->type : "";
}

// "default" stands both for an id that is not found and for a cache that has no position yet.
std::string ADManagerImpl::getPositionName(int cacheId) const {
    const ADLock lock;
    const CachePtr cache = getADCacheByID(cacheId);
    return cache && !cache->positionName.empty() ? cache->positionName : "default";
}

std::shared_ptr<StrategyCache> ADManagerImpl::getStrategyCache(const std::string& strategyName) const {
    return locked([&] { return findByName(m_strategyCaches, strategyName); });
}

std::shared_ptr<StrategyCache> ADManagerImpl::getStrategyCacheByPosition(const std::string& position) const {
    return locked([&] { return getStrategyCacheByPosition(getADPosition(position)); });
}

std::shared_ptr<StrategyCache>
ADManagerImpl::getStrategyCacheByPosition(const std::shared_ptr<ADPosition>& position) const {
    auto strategyCache = position ? getStrategyCache(position->strategy) : nullptr;
    if (strategyCache) {
        logPrintTag(kLogTag, "ADManagerImpl    getStrategyCacheByPosition   position->strategy = %s ",
                    position->strategy.c_str());
    }
    return strategyCache;
}

// Searches the caches of the strategies first, then m_keptCaches, so that an id Java still uses
// can be resolved from either place.
CachePtr ADManagerImpl::getADCacheByID(int id) const {
    const ADLock lock;
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        if (CachePtr cache = strategyCache->getCacheByID(id)) {
            return cache;
        }
    }
    return firstOf(m_keptCaches, [id](const ADCache& cache) { return cache.id == id; });
}

/// The position's strategy cache; or null, with the reason in the log.
std::shared_ptr<StrategyCache> ADManagerImpl::servingStrategy(const std::shared_ptr<ADPosition>& position) const {
    if (!position) {
        logPrintTag(kLogTag, " getReadyCaches  position is null ");
        return nullptr;
    }
    // The log texts name getReadyCaches, but getOpenStatusCache comes through here too.
    auto strategyCache = getStrategyCache(position->strategy);
    if (!strategyCache) {
        logPrintTag(kLogTag, "getReadyCaches  no strategy in this config .strategy is %s ", position->strategy.c_str());
    }
    return strategyCache;
}

// Applies no limits of its own. isAdReady and getCanOpenCache each put their own checks in front
// of it.
CachePtr ADManagerImpl::getReadyCaches(const std::shared_ptr<ADPosition>& position) const {
    const ADLock lock;
    if (position) {
        logPrintTag(kLogTag, " getReadyCaches  ");
    }
    const auto strategyCache = servingStrategy(position);
    return strategyCache ? strategyCache->getReadyItem() : nullptr;
}

// Asks the strategy without naming the position, whereas isAdOpen passes the position on.
CachePtr ADManagerImpl::getOpenStatusCache(const std::string& position) const {
    const ADLock lock;
    if (!m_adConfigCurrent) {
        logPrintTag(kLogTag, " m_adConfigCurrent  is null ");
        return nullptr;
    }
    const auto strategyCache = servingStrategy(getADPosition(position));
    return strategyCache ? strategyCache->getOpenStatusCache() : nullptr;
}

} // namespace zuviru::ad
