#include "sdk/tj/TrackManager.h"

#include "sdk/tj/TrackManagerImpl.h"

namespace zuviru::track {
namespace {

using Text = TrackManager::Text;

void sendAdEvent(Text name, Text sid, Text position, Text type, Text sourceType, Text openType, Text detail,
                 Text detailKey = "param") {
    TrackManager::event(name, {{"ad_sid", sid},
                               {"ad_pos", position},
                               {"ad_type", type},
                               {"adsource_type", sourceType},
                               {"open_type", openType},
                               {detailKey, detail}});
}

void sendStrategyEvent(Text strategy, Text type, Text step, EventAttributes attributes = {}) {
    attributes["ad_strategy"] = strategy;
    TrackManager::event("ad_" + type + "_mediation_" + step, attributes);
}

} // namespace

void TrackManager::init() {
    TrackManagerImpl::getInstance()->init();
}

void TrackManager::pay(double money, double coins, int source, const char* currency) {
    TrackManagerImpl::getInstance()->pay(money, coins, source, currency);
}

void TrackManager::pay(double money, const char* item, int count, double price, int source, const char* currency) {
    TrackManagerImpl::getInstance()->pay(money, item, count, price, source, currency);
}

void TrackManager::event(Text name, const char* label) {
    TrackManagerImpl::getInstance()->event(name, label);
}

void TrackManager::event(Text name, const EventAttributes& attributes) {
    TrackManagerImpl::getInstance()->event(name, attributes);
}

void TrackManager::adShow(Text sid, Text position, Text type, Text sourceType, Text openType, Text param) {
    sendAdEvent(kAdShown, sid, position, type, sourceType, openType, param);
}

void TrackManager::adSelfShow(Text sid, Text position, Text type, Text sourceType, Text openType, Text param) {
    sendAdEvent(kAdSelfShown, sid, position, type, sourceType, openType, param);
}

void TrackManager::adClicked(Text sid, Text position, Text type, Text sourceType, Text openType, Text param) {
    sendAdEvent(kAdClicked, sid, position, type, sourceType, openType, param);
}

void TrackManager::adLoaded(Text sid, Text position, Text type, Text sourceType, Text openType, Text param) {
    sendAdEvent(kAdLoaded, sid, position, type, sourceType, openType, param);
}

void TrackManager::adLoad(Text sid, Text position, Text type, Text sourceType, Text openType, Text param) {
    sendAdEvent(kAdLoad, sid, position, type, sourceType, openType, param);
}

void TrackManager::adLoadFail(Text sid, Text position, Text type, Text sourceType, Text openType, Text error) {
    sendAdEvent(kAdLoadFailed, sid, position, type, sourceType, openType, error, "err");
}

void TrackManager::strategyLoad(Text strategy, Text type) {
    sendStrategyEvent(strategy, type, "load");
}

void TrackManager::strategyLoaded(Text strategy, Text type) {
    sendStrategyEvent(strategy, type, "loaded");
}

void TrackManager::strategyLoadFail(Text strategy, Text type, Text error) {
    sendStrategyEvent(strategy, type, "loadfail", {{"err", error}});
}

} // namespace zuviru::track
