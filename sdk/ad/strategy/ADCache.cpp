/*
 * Moves a single ad attempt through its states and passes each result to the manager. Most changes
 * go through setStatus, which accepts forward moves only and tells the manager while the lock is
 * held. The platform's answer to an opening arrives in openResultSuccess or openResultFail, which
 * share one flag so that a single answer is reported. The remaining methods mostly read or write
 * fields under the lock, which is re-entrant, since these methods call one another while holding
 * it.
 */
#include "sdk/ad/strategy/ADCache.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <utility>

namespace zuviru::ad {
namespace {

constexpr int kLocked = 1;

// Atomic because the constructor takes no lock of its own.
std::atomic<int> nextId = 0;

// The milliseconds followed by one random digit: 1700000000123 and 7 give "17000000001237". Two
// caches made in the same millisecond can get the same text, so id is what tells caches apart.
std::string newTradeId() {
    return std::to_string(Timekeeper::current().sinceEpoch()) + std::to_string(std::rand() % 10);
}

} // namespace

ADCache::ADCache() : id(nextId++), trade_id(newTradeId()), loadingTime(ADLock::now()) {}

// The order of the numbers decides what late news can do. A load that timed out (2) can still
// become ready (3), but one that failed (4) cannot. A cache without a strategy name changes its
// status silently, with no time noted and the manager not told.
void ADCache::setStatus(int target) {
    const ADLock lock;
    if (released || target <= status) {
        return;
    }
    prevStatus = std::exchange(status, target);
    if (strategyName.empty()) {
        return;
    }
    if (status == kStatusLoadFailed || status == kStatusClosed) {
        statusTime = ADLock::now();
    }
    manager().onAdCacheStatusChanged(this);
}

// The loading time starts anew even when setStatus ignores the move.
void ADCache::setStatusLoading() {
    const ADLock lock;
    setStatus(kStatusLoading);
    loadingTime = ADLock::now();
}

int ADCache::getStatus() const {
    return locked([this] { return status; });
}

int ADCache::getPrevStatus() const {
    return locked([this] { return prevStatus; });
}

void ADCache::setLockStatus(int value) {
    const ADLock lock;
    lockStatus = value;
}

int ADCache::getLockStatus() const {
    return locked([this] { return lockStatus; });
}

bool ADCache::isAvailable() const {
    return locked([this] { return status == kStatusReady && lockStatus != kLocked; });
}

bool ADCache::isOnScreen() const {
    return locked([this] { return status == kStatusOpening || status == kStatusOpened; });
}

// The manager hears the result before the status moves on. A failed banner goes to closing and the
// platform is asked to remove it; any other ad is closed at once.
void ADCache::openResult(int result) {
    const ADLock lock;
    manager().openAdResult(this, result);
    if (result != kOpenFailed) {
        return;
    }
    if (namesBanner(openType)) {
        setStatusClosing();
        manager().closeAdOnPlatform(this);
    } else {
        setStatusClosed();
    }
}

void ADCache::openResultSuccess() {
    const ADLock lock;
    if (std::exchange(openResultReported, true)) {
        return;
    }
    // Opened before the result goes out, so whoever receives it finds the ad open.
    setStatusOpened();
    manager().openAdResult(this, kOpenShown);
}

void ADCache::openResultFail() {
    const ADLock lock;
    if (std::exchange(openResultReported, true)) {
        return;
    }
    openResult(kOpenFailed);
    // Matters for a banner, which openResult leaves at closing. For other ads the move is on the
    // spot and ignored.
    setStatusClosed();
}

void ADCache::onClicked() {
    manager().onAdSourceItemClicked(this);
}

// Without a placement the price is dropped and the manager is not told.
void ADCache::setBidEcpm(int ecpm) {
    const ADLock lock;
    if (!placement) {
        return;
    }
    placement->ecpm = ecpm;
    manager().onBiddingStatusChanged(this);
}

void ADCache::setSessionId(int value) {
    const ADLock lock;
    sessionId = value;
}

void ADCache::setPositionName(std::string name) {
    const ADLock lock;
    positionName = std::move(name);
}

std::string ADCache::getPositionName() const {
    return locked([this] { return positionName; });
}

void ADCache::setOpenType(std::string type) {
    const ADLock lock;
    openType = std::move(type);
}

std::string ADCache::getOpenType() const {
    return locked([this] { return openType; });
}

void ADCache::setSize(int newWidth, int newHeight) {
    const ADLock lock;
    width = newWidth;
    height = newHeight;
}

std::uint64_t ADCache::getLoadingTime() const {
    return locked([this] { return loadingTime; });
}

std::string ADCache::sid() const {
    return placement ? placement->sid : "";
}

// Replaces the whole set, so nothing from an earlier opening remains.
void ADCache::setOpenParam(int x, int y, int openWidth, int openHeight, int openParam, int limitSize, int subStyle,
                           int openXDelay) {
    const ADLock lock;
    openParams = {{"x", x},
                  {"y", y},
                  {"width", openWidth},
                  {"height", openHeight},
                  {"limitSize", limitSize},
                  {"openParam", openParam},
                  {"subStyle", subStyle},
                  {"xdelay", openXDelay}};
    logPrintTag(kLogTag, "ADManagerImpl --setOpenParam   x = %d ,y = %d ,width = %d , height = %d      cache %p", x, y,
                openWidth, openHeight, static_cast<void*>(this));
}

int ADCache::getParamsValue(const std::string& name, int fallback) const {
    return locked([&] { return openParams.contains(name) ? openParams.at(name) : fallback; });
}

void ADCache::setExtraParams(std::string name, std::string value) {
    const ADLock lock;
    extraParams.emplace(std::move(name), std::move(value));
}

std::string ADCache::getExtraParam(const std::string& name) const {
    return locked([&] { return extraParams.contains(name) ? extraParams.at(name) : ""; });
}

} // namespace zuviru::ad
