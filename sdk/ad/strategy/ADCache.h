#pragma once

#include "sdk/ad/ADTypes.h"
#include "sdk/ad/config/ADSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zuviru::ad {

/// Where an attempt stands. It only ever moves to a higher number, and Java may name one that is not listed.
enum CacheStatus : int {
    kStatusNew = 0,
    kStatusLoading = 1,
    kStatusTimedOut = 2,
    kStatusReady = 3,
    kStatusLoadFailed = 4,
    kStatusOpening = 5,
    kStatusOpened = 6,
    kStatusClosing = 7,
    kStatusClosed = 8,
};

/// One attempt to load the ad of one placement and then show it. Always owned by a shared pointer.
///
/// The operations take the `ADLock`; whoever touches a field directly has to hold it.
class ADCache : public std::enable_shared_from_this<ADCache> {
public:
    ADCache();
    ~ADCache() { released = true; }

    /// Moves forward and tells the manager. A move backwards or on the spot is ignored.
    void setStatus(int target);
    void setStatusLoading();
    void setStatusTimeout() { setStatus(kStatusTimedOut); }
    void setStatusLoadSuccess() { setStatus(kStatusReady); }
    void setStatusLoadFail() { setStatus(kStatusLoadFailed); }
    void setStatusOpening() { setStatus(kStatusOpening); }
    void setStatusOpened() { setStatus(kStatusOpened); }
    void setStatusClosing() { setStatus(kStatusClosing); }
    void setStatusClosed() { setStatus(kStatusClosed); }
    void setEventStatus(int /*ignored*/) {}
    [[nodiscard]] int getStatus() const;
    [[nodiscard]] int getPrevStatus() const;
    void setLockStatus(int value);
    [[nodiscard]] int getLockStatus() const;

    /// Loaded, and not locked by Java.
    [[nodiscard]] bool isAvailable() const;
    /// Opening or opened.
    [[nodiscard]] bool isOnScreen() const;

    /// Reports the result; a failure also closes the ad.
    void openResult(int result);
    // Of these two, only the first call counts.
    void openResultSuccess();
    void openResultFail();
    void onClicked();
    void setBidEcpm(int ecpm);

    void setSessionId(int value);
    void setPositionName(std::string name);
    [[nodiscard]] std::string getPositionName() const;
    void setOpenType(std::string type);
    [[nodiscard]] std::string getOpenType() const;
    void setSize(int newWidth, int newHeight);
    [[nodiscard]] std::uint64_t getLoadingTime() const;
    /// The placement's sid; empty without a placement.
    [[nodiscard]] std::string sid() const;

    void setOpenParam(int x, int y, int openWidth, int openHeight, int openParam, int limitSize, int subStyle,
                      int openXDelay);
    [[nodiscard]] int getParamsValue(const std::string& name, int fallback) const;
    /// The first value given to a name stays.
    void setExtraParams(std::string name, std::string value);
    [[nodiscard]] std::string getExtraParam(const std::string& name) const;
    void setSDKEcpm(std::string value) { setExtraParams("ecpm", std::move(value)); }
    void setSDKParam(std::string value) { setExtraParams("sdk_param", std::move(value)); }

    /// The JSON that describes the cache to Java.
    [[nodiscard]] std::string toString() const;
    /// The same without the placement's code.
    [[nodiscard]] std::string toLogString() const;
    /// With this rectangle in place of the open parameters.
    [[nodiscard]] std::string toString(int x, int y, int openWidth, int openHeight, int ignored) const;

    std::shared_ptr<Placement> placement; ///< Null in the placeholder that stands for a failed open.
    const int id;                         ///< What Java calls it.
    int sessionId = -1;
    const std::string trade_id;
    std::string strategyName;
    std::string strategyType;
    int strategyLoadId = 0;
    int tier = 0;
    int biddingLoadId = 0;
    int clickCount = 0;
    int status = kStatusNew;
    int lockStatus = -1;
    int prevStatus = kStatusNew;
    bool openResultReported = false;
    std::string positionName;
    std::string openType;
    int xdelay = 0;
    bool released = false;
    std::string desc;
    std::uint64_t loadingTime;    ///< When the load began, in milliseconds since boot.
    std::uint64_t statusTime = 0; ///< When it failed or closed.
    std::map<std::string, int> openParams;
    std::map<std::string, std::string> extraParams;
    int width = 0;
    int height = 0;
};

using CachePtr = std::shared_ptr<ADCache>;
using Caches = std::vector<CachePtr>;

/// The first of the caches that passes the test, or null.
template <typename Test>
[[nodiscard]] CachePtr firstOf(const Caches& caches, Test test) {
    for (const CachePtr& cache : caches) {
        if (test(*cache)) {
            return cache;
        }
    }
    return nullptr;
}

} // namespace zuviru::ad
