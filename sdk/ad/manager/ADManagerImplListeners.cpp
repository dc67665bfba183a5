// Passing on what happens to an ad: to its strategy, to the game's callbacks and to its position's listener.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

namespace zuviru::ad {
namespace {

constexpr const char* kAwakenPosition = "game_awaken";

void deferCall(const StatusCallback& callback, const CachePtr& cache) {
    ADLock::defer([callback, cache] { callback(cache.get()); });
}

} // namespace

void ADManagerImpl::onAdCacheStatusChanged(ADCache* cache) {
    const ADLock lock;
    if (!cache || !m_adConfigCurrent) {
        return;
    }
    // The strategy may drop the cache, or move it on and report that move from within this one.
    const CachePtr kept = cache->shared_from_this();
    const int status = cache->status;
    logPrintTag(kLogTag,
                "onAdCacheStatusChanged ---   id = %d   status = %d   sid = %s  strategyName = %s  sessionId = %d  "
                "strategyLoadId = %d ecpm = %d",
                cache->id, status, cache->sid().c_str(), cache->strategyName.c_str(), cache->sessionId,
                cache->strategyLoadId, cache->placement ? cache->placement->ecpm : 0);
    if (const auto strategyCache = getStrategyCache(cache->strategyName); strategyCache && cache->placement) {
        strategyCache->statusChanged(cache);
    }
    if (m_statusChangedCallback) {
        deferCall(m_statusChangedCallback, kept);
    }
    if (status == kStatusOpened) {
        notifyListener(*cache, AdPositionListenerEvent::Opened);
    } else if (status == kStatusClosed) {
        notifyListener(*cache, AdPositionListenerEvent::Closed);
        onClosed(*cache);
    }
}

void ADManagerImpl::onClosed(const ADCache& cache) {
    if (StrategyCounters::areOutOfDate()) {
        for (const auto& [name, strategyCache] : m_strategyCaches) {
            strategyCache->counters().resetDay(cache.sid());
        }
        StrategyCounters::markUpToDate();
    }
    std::erase_if(m_keptCaches, [&](const CachePtr& kept) { return kept->id == cache.id; });
}

void ADManagerImpl::notifyListener(const ADCache& cache, AdPositionListenerEvent event) {
    const auto entry = m_positionListeners.find(cache.positionName);
    if (entry != m_positionListeners.end() && entry->second) {
        ADLock::deferToMainThread([listener = entry->second, event] { listener(event); });
    }
}

void ADManagerImpl::onAdSourceItemClicked(ADCache* cache) {
    const ADLock lock;
    if (!cache || !m_adConfigCurrent) {
        return;
    }
    notifyListener(*cache, AdPositionListenerEvent::Clicked);
    if (const auto strategyCache = getStrategyCache(cache->strategyName)) {
        strategyCache->onClicked(cache);
    }
}

void ADManagerImpl::onBiddingStatusChanged(ADCache* cache) {
    const ADLock lock;
    if (!cache || !m_adConfigCurrent) {
        return;
    }
    if (const auto strategyCache = getStrategyCache(cache->strategyName)) {
        strategyCache->bidChanged(cache);
    }
}

void ADManagerImpl::setAdStatusChangedCallback(const StatusCallback& callback) {
    if (!callback) {
        return;
    }
    const ADLock lock;
    m_statusChangedCallback = callback;
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        for (const CachePtr& cache : strategyCache->caches) {
            deferCall(callback, cache);
        }
    }
}

void ADManagerImpl::setAddGameCoinCallback(const GameCoinCallback& callback) {
    const ADLock lock;
    m_addGameCoinCallback = callback;
}

void ADManagerImpl::addGameCoin(ADCache* cache, int first, int second, const std::string& text) {
    const ADLock lock;
    if (!m_addGameCoinCallback) {
        return;
    }
    ADLock::deferToMainThread([this, kept = cache ? cache->shared_from_this() : nullptr, first, second, text] {
        if (const auto callback = locked([this] { return m_addGameCoinCallback; })) {
            callback(kept.get(), first, second, text);
        }
    });
}

void ADManagerImpl::setAwakenCallback(const std::function<void()>& callback) {
    const ADLock lock;
    m_awakenCallback = callback;
}

void ADManagerImpl::awakenGame() {
    ADLock::deferToMainThread([this] {
        const ADLock lock;
        if (m_awakenCallback) {
            ADLock::defer(m_awakenCallback);
        } else if (isAwakenADSuitable()) {
            openAD(kAwakenPosition, 0);
            loadAD(kAwakenPosition);
        }
    });
}

bool ADManagerImpl::isAwakenADSuitable() const {
    return locked([this] { return !isAdOpened() && !isAdOpen(kAwakenPosition); });
}

void ADManagerImpl::addAdReadyChangedCallback(const std::string& position, const std::function<void(bool)>& callback) {
    const ADLock lock;
    m_adReadyChangedCallbacks.emplace(position, callback);
}

void ADManagerImpl::removeAdReadyChangedCallback(const std::string& position) {
    const ADLock lock;
    m_adReadyChangedCallbacks.erase(position);
}

void ADManagerImpl::addAdPositionListener(const std::string& position, const PositionListener& listener) {
    const ADLock lock;
    m_positionListeners.emplace(position, listener);
}

void ADManagerImpl::removeAdPositionListener(const std::string& position) {
    const ADLock lock;
    m_positionListeners.erase(position);
}

} // namespace zuviru::ad
