// The manager's start, its state, the values of its configuration, and requests to load.

#include "sdk/ad/manager/ADManagerImpl.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Text.h"

#include <cstdlib>

namespace zuviru::ad {

bool ADManagerImpl::startOnce() {
    // The atomic exchange lets exactly one caller through, even when several threads start the
    // manager at once.
    if (m_inited.exchange(true)) {
        return false;
    }
    std::srand(static_cast<unsigned>(Timekeeper::current().epochSeconds()));
    ADLock::startClock();
    ADData::getInstance()->init();
    // Comes last because it starts the ticking thread, which should find the clock running and the
    // day's counts restored.
    updateTimes();
    return true;
}

void ADManagerImpl::setActive(int active) {
    CoreManager::setActive(active);
}

void ADManagerImpl::setActiveStatus(int active) {
    const ADLock lock;
    m_active = active;
    if (active != 0 && m_hasInvalidCache) {
        // loadAllAD takes the ADLock again while it is held here, so the lock has to be
        // re-entrant.
        loadAllAD();
    }
}

void ADManagerImpl::setProperty(const std::string& key, std::string value) {
    const ADLock lock;
    m_properties[key] = std::move(value);
}

std::string ADManagerImpl::getProperty(const std::string& key) const {
    return locked([&] { return valueOrEmpty(m_properties, key); });
}

// Gives the current configuration's limits, or built-in defaults before there is one. The
// reference may point into that configuration, so use it only under the ADLock; the getters below
// copy their value out before they release it.
const CfgLimit& ADManagerImpl::limits() const {
    static NeverDestroyed<const CfgLimit> defaults;
    return m_adConfigCurrent ? m_adConfigCurrent->limit : *defaults;
}

int ADManagerImpl::getVideoLimitOpenNum() const {
    return locked([this] { return m_adConfigCurrent ? ADData::getInstance()->getLimitNum("video") : 0; });
}

int ADManagerImpl::getBannerUpdateTime() const {
    // Without a configuration this is 0, whereas a configuration that sets no banner interval
    // gives -1. Callers can meet both.
    return locked([this] { return m_adConfigCurrent ? limits().getLimitTimes(kBanner) : 0; });
}

int ADManagerImpl::getIconUpdateTime() const {
    return locked([this] { return m_adConfigCurrent ? limits().getLimitTimes("icon") : 0; });
}

int ADManagerImpl::getTimeoutTimes(const std::string& type) const {
    return locked([&] { return limits().getTimeoutTime(type); });
}

int ADManagerImpl::getPreloadNum(const std::string& type) const {
    return locked([&] { return limits().getPreloadNum(type); });
}

int ADManagerImpl::getThreadNum(const std::string& type) const {
    return locked([&] { return limits().getThreadNum(type); });
}

int ADManagerImpl::isShield() const {
    // Before a configuration exists this answers 1, although the default in CfgLimit is 0, so it
    // must not simply read limits().
    return locked([this] { return m_adConfigCurrent ? limits().shield : 1; });
}

std::string ADManagerImpl::getVideoTitle() const {
    return locked([this] { return limits().videoTitle; });
}

void ADManagerImpl::loadAllAD() {
    // Held for the whole loop, so that no other thread can replace the strategies while they are
    // being walked.
    const ADLock lock;
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        strategyCache->startLoadAD(0, 0);
    }
}

void ADManagerImpl::reloadAllFailedAD() {
    logPrintTag(kLogTag, "ADManagerImpl ---  reloadAllFailedAD  ");
    // Goes first, so that the failures have been handled by the time the new loads start.
    ADData::getInstance()->reloadFailedAD();
    loadAllAD();
}

int ADManagerImpl::loadAD(const std::string& position, int width, int height) {
    const ADLock lock;
    const auto strategyCache = getStrategyCacheByPosition(position);
    if (!strategyCache) {
        return kLoadUnknownPosition;
    }
    logPrintTag(kLogTag, "loadAD --   positionName = %s    width = %d  height = %d ", position.c_str(), width, height);
    // startLoadAD receives only the size, so the strategy has to be told the position beforehand.
    // The lock spans both calls, which keeps another thread's position from slipping in between.
    strategyCache->setLoadPositionName(position);
    const int result = strategyCache->startLoadAD(width, height);
    logPrintTag(kLogTag, "loadAD --   positionName = %s   ret = %d ", position.c_str(), result);
    return result;
}

// Gathers the codes of the SDK's own placements together with their weights, then takes the first
// for a waterfall strategy or draws one by weight for the others.
std::string ADManagerImpl::getAPICode(const std::string& position) const {
    const ADLock lock;
    const auto strategyCache = getStrategyCacheByPosition(position);
    if (!strategyCache) {
        return {};
    }
    std::vector<std::string> codes;
    std::vector<int> weights;
    for (std::size_t index = 0; index < strategyCache->placements.size(); ++index) {
        if (const Placement& placement = *strategyCache->placements[index]; placement.agent == kOwnSource) {
            codes.push_back(placement.code);
            // Rates are looked up by the index in the full list, but stored beside the codes. If
            // the first and third of three placements are the SDK's own and the rates are 70, 20,
            // 10, the weights are 70, 10, so a drawn index fits codes. A placement beyond the end
            // of the rates weighs 0.
            weights.push_back(index < strategyCache->rates.size() ? strategyCache->rates[index] : 0);
        }
    }
    // Both ways of choosing below need at least one code; front() on an empty vector is undefined.
    if (codes.empty()) {
        return {};
    }
    return contains(strategyCache->strategyName, "waterfall") ? codes.front() : codes[getRandIndex(weights)];
}

} // namespace zuviru::ad
