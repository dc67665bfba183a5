/*
 * Passes the game's ad calls on to the object that manager() gives and keeps no state here. Most
 * of the work is in fitting the overloads to the manager's calls, by filling in fixed arguments,
 * dropping one or changing their order.
 */
#include "sdk/ad/ADManager.h"

#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/CoreManager.h"

namespace zuviru::ad {

void ADManager::init() {
    manager().init();
    // Added after the manager's own init, so the listener cannot bring it a status before then. It
    // takes the same way as a direct call of setActiveStatus.
    CoreManager::addActiveListener([](int active) { manager().setActiveStatus(active); });
}

// The number is dropped, so it does not change what getVideoLimitOpenNum answers.
void ADManager::setCustomVideoLimitNum(int /*limit*/) {}

void ADManager::startLoadAD() {
    manager().startLoadAD();
}

void ADManager::setActiveStatus(int active) {
    manager().setActiveStatus(active);
}

bool ADManager::isAdReady(const std::string& position) {
    return manager().isAdReady(position);
}

// The type has no say: the answer is the one for the position alone.
bool ADManager::isAdReady(const std::string& position, const std::string& /*ignoredType*/) {
    return manager().isAdReady(position);
}

bool ADManager::isAdBeOpenInLevel(const std::string& position, int level) {
    return manager().isAdBeOpenInLevel(position, level);
}

bool ADManager::isAdTypeExist(const std::string& type) {
    return manager().isAdTypeExist(type);
}

bool ADManager::isAdOpen(const std::string& position) {
    return manager().isAdOpen(position);
}

bool ADManager::isAdOpened() {
    return manager().isAdOpened();
}

int ADManager::getVideoLimitOpenNum() {
    return manager().getVideoLimitOpenNum();
}

std::string ADManager::getAdPositionParam(const std::string& position, const std::string& key) {
    return manager().getAdPositionParam(position, key);
}

void ADManager::openAd(const std::string& position) {
    // The same as openAd(position, 0).
    manager().openAD(position, 0);
}

void ADManager::openAd(const std::string& position, int ignored) {
    // The number is passed on to the manager, whatever its name suggests.
    manager().openAD(position, ignored);
}

void ADManager::openAd(const std::string& position, int width, int height, int x, int y, bool ignored) {
    // The size goes before the place: 320, 50, 0, 100 means 320 wide and 50 high at x 0, y 100.
    // The flag is passed on too, followed by a fixed 0.
    manager().openAD(position, width, height, x, y, ignored, 0);
}

void ADManager::openAd(const std::string& position, const OpenCallback& callback) {
    manager().openAD(position, callback, 0);
}

void ADManager::openAd(const std::string& position, int ignored, const OpenCallback& callback) {
    // The manager takes the callback before the number, the other way round from this overload.
    manager().openAD(position, callback, ignored);
}

void ADManager::closeAd(const std::string& position) {
    // The second argument is fixed, so callers of this class cannot ask for true.
    manager().closeAD(position, false);
}

ScreenSize ADManager::getScreenSize() {
    return manager().getScreenSize();
}

int ADManager::getBannerType() {
    return manager().getBannerType();
}

void ADManager::setBannerType(int type) {
    manager().setBannerType(type);
}

void ADManager::setBannerAlignment(BannerVAlignment vertical, BannerHAlignment horizontal) {
    manager().setBannerAlignment(vertical, horizontal);
}

void ADManager::setMsgColor(int color) {
    manager().setMsgColor(color);
}

void ADManager::setAdStatusChangedCallback(const StatusCallback& callback) {
    manager().setAdStatusChangedCallback(callback);
}

void ADManager::setAddGameCoinCallback(const GameCoinCallback& callback) {
    manager().setAddGameCoinCallback(callback);
}

void ADManager::setAwakenCallback(const std::function<void()>& callback) {
    manager().setAwakenCallback(callback);
}

void ADManager::addAdReadyChangedCallback(const std::string& position, const std::function<void(bool)>& callback) {
    manager().addAdReadyChangedCallback(position, callback);
}

void ADManager::removeAdReadyChangedCallback(const std::string& position) {
    // Takes the position alone, so a caller cannot single out one callback.
    manager().removeAdReadyChangedCallback(position);
}

void ADManager::addAdPositionListener(const std::string& position, const PositionListener& listener) {
    manager().addAdPositionListener(position, listener);
}

void ADManager::removeAdPositionListener(const std::string& position) {
    manager().removeAdPositionListener(position);
}

} // namespace zuviru::ad
