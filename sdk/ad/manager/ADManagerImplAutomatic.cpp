// Ads that open unasked: positions on a timer, and the chain of pop-ups that follows an interstitial.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

#include <algorithm>
#include <utility>

namespace zuviru::ad {
namespace {

constexpr int kLongestChain = 5;

} // namespace

void ADManagerImpl::startAuto(const std::string& position) {
    logPrintTag(kLogTag, "startAuto   pos = %s ", position.c_str());
    const ADLock lock;
    m_autoPositionNames.push_back(position);
}

void ADManagerImpl::stopAuto(const std::string& position) {
    logPrintTag(kLogTag, "stopAuto   pos = %s ", position.c_str());
    const ADLock lock;
    if (const auto started = std::ranges::find(m_autoPositionNames, position); started != m_autoPositionNames.end()) {
        m_autoPositionNames.erase(started);
    }
    if (const auto timer = m_adConfigCurrent ? m_adConfigCurrent->getAutoPositionByName(position) : nullptr) {
        timer->elapsed = 0;
    }
}

void ADManagerImpl::updateAuto(int seconds) {
    const ADLock lock;
    for (const std::string& name : m_autoPositionNames) {
        const auto timer = m_adConfigCurrent ? m_adConfigCurrent->getAutoPositionByName(name) : nullptr;
        if (!timer) {
            continue;
        }
        timer->elapsed += seconds;
        logPrintTag(kLogTag, "updateAuto   time = %d    interval = %d ", timer->elapsed, timer->autoInterval);
        if (timer->elapsed >= timer->autoInterval) {
            timer->elapsed = 0;
            if (!isAdOpened()) {
                openAD(timer->name, 0);
            }
        }
    }
}

void ADManagerImpl::updateLtPoses() {
    const ADLock lock;
    if (std::exchange(m_ltPositionsFixed, true)) {
        return;
    }
    for (int number = 1; number <= kLongestChain; ++number) {
        if (const std::string name = kPopUpPrefix + std::to_string(number); getStrategyCacheByPosition(name)) {
            logPrintTag(kLogTag, "updatePopAd   pos = %s", name.c_str());
            m_ltPositionNames.push_back(name);
        }
    }
}

std::string ADManagerImpl::getLtPosName(const std::string& position) const {
    const ADLock lock;
    const auto found = std::ranges::find(m_ltPositionNames, position);
    const auto next = found == m_ltPositionNames.end() ? m_ltPositionNames.begin() : found + 1;
    return next == m_ltPositionNames.end() ? "" : *next;
}

void ADManagerImpl::continuePopAd(StrategyCache*, const std::string& position) {
    const ADLock lock;
    const std::string next = getLtPosName(position);
    if (next.empty()) {
        return;
    }
    const bool ready = isAdReady(next);
    logPrintTag(kLogTag, "continuePopAd   pos = %s isAdReady  = %d", next.c_str(), ready);
    if (ready) {
        openAD(next, 0);
    }
}

} // namespace zuviru::ad
