#pragma once

#include "sdk/tj/EventAttributes.h"

#include <string>

namespace zuviru::track {

// The names under which an ad's life is tracked.
inline constexpr const char* kAdShown = "rolq_ad";
inline constexpr const char* kAdSelfShown = "rolq_self_ad";
inline constexpr const char* kAdClicked = "rolq_clicked_ad";
inline constexpr const char* kAdLoaded = "rolq_loaded_ad";
inline constexpr const char* kAdLoad = "rolq_load_ad";
inline constexpr const char* kAdLoadFailed = "rolq_load_fail";

/// Sends ad-tracking events to Java, at once and on the calling thread. The Java side starts this bridge itself, and
/// until it has, events are dropped.
class TrackManager {
public:
    using Text = const std::string&;

    TrackManager() = delete;

    static void init();

    /// The `currency` of a payment is not passed on.
    static void pay(double money, double coins, int source, const char* currency);
    static void pay(double money, const char* item, int count, double price, int source, const char* currency);

    /// The label may be null.
    static void event(Text name, const char* label);
    static void event(Text name, const EventAttributes& attributes);

    static void adShow(Text sid, Text position, Text type, Text sourceType, Text openType, Text param);
    static void adSelfShow(Text sid, Text position, Text type, Text sourceType, Text openType, Text param);
    static void adClicked(Text sid, Text position, Text type, Text sourceType, Text openType, Text param);
    static void adLoaded(Text sid, Text position, Text type, Text sourceType, Text openType, Text param);
    static void adLoad(Text sid, Text position, Text type, Text sourceType, Text openType, Text param);
    static void adLoadFail(Text sid, Text position, Text type, Text sourceType, Text openType, Text error);

    static void strategyLoad(Text strategy, Text type);
    static void strategyLoaded(Text strategy, Text type);
    static void strategyLoadFail(Text strategy, Text type, Text error);
};

} // namespace zuviru::track
