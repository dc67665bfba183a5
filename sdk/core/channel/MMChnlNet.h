#pragma once

#include "sdk/core/CoreManager.h"
#include "sdk/core/channel/MMChnl.h"

#include <atomic>
#include <functional>
#include <string>

namespace zuviru {

/// The channel configuration that comes from the configuration server, and is cached in the preferences.
/// Every fetch reports its result to the Java side, and a failed one leaves the last good values in force.
class MMChnlNet : public MMChnl {
public:
    /// `onChanged` is called, on the thread that made the change, whenever new values are in force.
    explicit MMChnlNet(std::function<void()> onChanged = [] {});

    /// Takes the values that an earlier run fetched.
    void loadCached();

    /// Fetches on the thread pool, unless the time that the server set for the next fetch has not come yet.
    void update();

    /// Fetches on the thread pool, whatever the time.
    void fourceUpdate();

    /// Empty when no server, or no usable key, is set.
    [[nodiscard]] std::string buildRequestUrl() const;

private:
    [[nodiscard]] ConfigResult fetch();
    void accept(const std::string& json, StringMap values);
    void takeFallback();

    const std::function<void()> mOnChanged;
    std::atomic<bool> mFetching = false;
};

} // namespace zuviru
