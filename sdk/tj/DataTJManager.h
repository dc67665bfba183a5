#pragma once

#include "sdk/tj/EventAttributes.h"

#include <string>

namespace zuviru::tj {

/// Where the game reports analytics events ("TJ" is short for statistics).
///
/// Each report is one call into Java, made at once on the calling thread. Nothing is queued: a report made before
/// `init`, or one that Java has no method for, is dropped.
class DataTJManager {
public:
    DataTJManager() = delete;

    static void init();

    /// A null text is sent as an empty one.
    static void profileSignIn(const char* id, const char* provider);
    static void profileSignOff();
    static void setUserLevel(int level);

    /// The `currency` of a payment is not passed on.
    static void pay(double money, double coins, int source, const char* currency);
    static void pay(double money, const char* item, int count, double price, int source, const char* currency);
    static void buy(const char* item, int count, double price);
    static void use(const char* item, int count, double price);
    static void bonus(double coins, int source);
    static void bonus(const char* item, int count, double price, int source);

    static void startLevel(const char* level);
    static void finishLevel(const char* level, const char* detail);
    static void failLevel(const char* level, const char* detail);

    /// The label may be null.
    static void event(const char* name, const char* label);
    static void event(const char* name, const EventAttributes& attributes);
    static void event(const char* name, const EventAttributes& attributes, int value);
    static void setFirstLaunchEvent(const EventAttributes& attributes);

    static void onPageStart(const char* page);
    static void onPageEnd(const char* page);

    // The Java side sees the app's life cycle and its ads for itself, so these never reach it.
    static void onPause();
    static void onResume();
    static void adShow(const std::string& sid, const std::string& position, const std::string& type,
                       const std::string& param);
    static void adSelfShow(const std::string& sid, const std::string& position, const std::string& type,
                           const std::string& param);
    static void adClicked(const std::string& sid, const std::string& position, const std::string& type,
                          const std::string& param);
};

} // namespace zuviru::tj

/// `DataTJManager::init` for callers outside C++.
extern "C" [[gnu::visibility("default")]] void zuviru_tj_DataTJManager_init();
