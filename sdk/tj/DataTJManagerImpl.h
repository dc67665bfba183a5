#pragma once

#include "sdk/tj/EventAttributes.h"

#include <string>

namespace zuviru::tj {

/// What a platform does with the reports of `DataTJManager`.
class DataTJManagerImpl {
public:
    static DataTJManagerImpl* getInstance();
    virtual ~DataTJManagerImpl() = default;

    virtual void init() {}
    virtual void profileSignIn(const char* id, const char* provider) = 0;
    virtual void profileSignOff() = 0;
    virtual void setUserLevel(int level) = 0;
    virtual void pay(double money, double coins, int source, const char* currency) = 0;
    virtual void pay(double money, const char* item, int count, double price, int source, const char* currency) = 0;
    virtual void buy(const char* item, int count, double price) = 0;
    virtual void use(const char* item, int count, double price) = 0;
    virtual void bonus(double coins, int source) = 0;
    virtual void bonus(const char* item, int count, double price, int source) = 0;
    virtual void startLevel(const char* level) = 0;
    virtual void finishLevel(const char* level, const char* detail) = 0;
    virtual void failLevel(const char* level, const char* detail) = 0;
    virtual void event(const char* name, const char* label) = 0;
    virtual void event(const char* name, const EventAttributes& attributes) = 0;
    virtual void event(const char* name, const EventAttributes& attributes, int value) = 0;
    virtual void setFirstLaunchEvent(const EventAttributes& attributes) = 0;
    virtual void adShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
    virtual void adSelfShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
    virtual void adClicked(const std::string&, const std::string&, const std::string&, const std::string&) {}
    virtual void onPageStart(const char* /*page*/) {}
    virtual void onPageEnd(const char* /*page*/) {}
};

} // namespace zuviru::tj
