#include "sdk/tj/DataTJManager.h"

#include "sdk/core/CoreManager.h"
#include "sdk/tj/DataTJManagerImpl.h"

namespace zuviru::tj {
namespace {

DataTJManagerImpl& platform() {
    return *DataTJManagerImpl::getInstance();
}

} // namespace

void DataTJManager::init() {
    platform().init();
    CoreManager::addActiveListener([](int) {});
}

void DataTJManager::profileSignIn(const char* id, const char* provider) {
    platform().profileSignIn(id, provider);
}

void DataTJManager::profileSignOff() {
    platform().profileSignOff();
}

void DataTJManager::setUserLevel(int level) {
    platform().setUserLevel(level);
}

void DataTJManager::pay(double money, double coins, int source, const char* currency) {
    platform().pay(money, coins, source, currency);
}

void DataTJManager::pay(double money, const char* item, int count, double price, int source, const char* currency) {
    platform().pay(money, item, count, price, source, currency);
}

void DataTJManager::buy(const char* item, int count, double price) {
    platform().buy(item, count, price);
}

void DataTJManager::use(const char* item, int count, double price) {
    platform().use(item, count, price);
}

void DataTJManager::bonus(double coins, int source) {
    platform().bonus(coins, source);
}

void DataTJManager::bonus(const char* item, int count, double price, int source) {
    platform().bonus(item, count, price, source);
}

void DataTJManager::startLevel(const char* level) {
    platform().startLevel(level);
}

void DataTJManager::finishLevel(const char* level, const char* detail) {
    platform().finishLevel(level, detail);
}

void DataTJManager::failLevel(const char* level, const char* detail) {
    platform().failLevel(level, detail);
}

void DataTJManager::event(const char* name, const char* label) {
    platform().event(name, label);
}

void DataTJManager::event(const char* name, const EventAttributes& attributes) {
    platform().event(name, attributes);
}

void DataTJManager::event(const char* name, const EventAttributes& attributes, int value) {
    platform().event(name, attributes, value);
}

void DataTJManager::setFirstLaunchEvent(const EventAttributes& attributes) {
    platform().setFirstLaunchEvent(attributes);
}

void DataTJManager::onPageStart(const char* page) {
    platform().onPageStart(page);
}

void DataTJManager::onPageEnd(const char* page) {
    platform().onPageEnd(page);
}

void DataTJManager::adShow(const std::string& sid, const std::string& position, const std::string& type,
                           const std::string& param) {
    platform().adShow(sid, position, type, param);
}

void DataTJManager::adSelfShow(const std::string& sid, const std::string& position, const std::string& type,
                               const std::string& param) {
    platform().adSelfShow(sid, position, type, param);
}

void DataTJManager::adClicked(const std::string& sid, const std::string& position, const std::string& type,
                              const std::string& param) {
    platform().adClicked(sid, position, type, param);
}

void DataTJManager::onPause() {}

void DataTJManager::onResume() {}

} // namespace zuviru::tj

void zuviru_tj_DataTJManager_init() {
    zuviru::tj::DataTJManager::init();
}
