// The work of every second.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/SysConfig.h"

#include <utility>

namespace zuviru::ad {
namespace {

constexpr int kAutoStepSeconds = 5;
constexpr int kHalfMinute = 30;

/// The kind of app whose user is refreshed in the background too.
constexpr int kBackgroundAppType = 1;

} // namespace

// The timer holds a bare pointer to the manager, which therefore has to outlive it.
void ADManagerImpl::updateTimes() {
    Timekeeper::current().every(std::chrono::seconds(1), [this] { tick(); });
}

// Loads are checked in the background too, while shown ads and auto positions advance only when
// the app is active. Whether failed loads were retried is passed on, so that the half-minute check
// can leave out its search for invalid caches in that same second.
void ADManagerImpl::tick() {
    const bool active = m_active != 0;
    readFirstLaunchTime();
    ADData::getInstance()->updateTime(1, active);
    const bool reloaded = checkLoads();
    if (active) {
        refreshShownAds();
        advanceAutoPositions();
    }
    checkEveryHalfMinute(reloaded);
    if (active || SysConfig::getInstance()->getAppType() == kBackgroundAppType) {
        countTowardsUserRefresh();
    }
}

/// Times out overdue loads, and retries failed ones when that is due. True when it retried.
bool ADManagerImpl::checkLoads() {
    const ADLock lock;
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        if (!namesBanner(name)) {
            strategyCache->checkTimeOut();
        }
    }
    // The flag is tested first, so canReloadFailedAD is not asked while automatic checks are off.
    const bool due = m_autoCheckFlag && ADData::getInstance()->canReloadFailedAD();
    if (due) {
        reloadAllFailedAD();
    }
    return due;
}

void ADManagerImpl::refreshShownAds() {
    // A copy, walked outside the lock: a banner's strategy has a question for Java.
    for (const auto& [name, strategyCache] : locked([this] { return m_strategyCaches; })) {
        if (m_autoCheckFlag) {
            strategyCache->checkAndUpdate(1);
        }
    }
}

void ADManagerImpl::advanceAutoPositions() {
    const ADLock lock;
    // The count goes up even while there is no config or no auto position, and updateAuto receives
    // the seconds really passed: usually 5, but 12 if the first auto position appears at the
    // twelfth second.
    if (++m_tick.autoSeconds >= kAutoStepSeconds && m_adConfigCurrent && !m_adConfigCurrent->autoPositions.empty()) {
        updateAuto(std::exchange(m_tick.autoSeconds, 0));
    }
}

void ADManagerImpl::checkEveryHalfMinute(bool justReloaded) {
    const ADLock lock;
    if (++m_tick.halfMinute < kHalfMinute) {
        return;
    }
    m_tick.halfMinute = 0;
    m_invalidCheckSeconds += kHalfMinute;
    // The seconds grow in steps of 30, so an interval of 45 is met at 60. After a retry they are
    // kept, and the check comes at the next half minute.
    if (!justReloaded && m_adConfigCurrent && hasReached(m_invalidCheckSeconds, limits().checkInvalidInterval)) {
        m_invalidCheckSeconds = 0;
        for (const auto& [name, strategyCache] : m_strategyCaches) {
            // The |= calls checkInvalidCache on every strategy, which a short-circuiting || would
            // not, and a flag once set stays set here.
            m_hasInvalidCache |= strategyCache->checkInvalidCache(m_autoCheckFlag && m_active != 0);
        }
    }
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        if (!namesBanner(name)) {
            strategyCache->checkReset();
        }
    }
}

void ADManagerImpl::countTowardsUserRefresh() {
    const ADLock lock;
    // Unlike the auto seconds, these are counted only while there is a config, because the
    // increment comes after that test.
    if (m_adConfigCurrent && hasReached(++m_tick.userSeconds, m_adConfigCurrent->userInterval)) {
        m_tick.userSeconds = 0;
        updateUser();
    }
}

} // namespace zuviru::ad
