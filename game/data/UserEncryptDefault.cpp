#include "game/data/UserEncryptDefault.h"

#include "game/data/UserDefault.h"
#include "game/data/XORCrypto.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Settings.h"
#include "sdk/core/Text.h"

#include <algorithm>

UserEncryptDefault* UserEncryptDefault::shareUserEncryptDefault() {
    static UserEncryptDefault instance;
    m_uedf = &instance;
    return m_uedf;
}

void UserEncryptDefault::setStringForKey(const std::string& key, const std::string& text) {
    xorEncodeSave(key, text);
}

void UserEncryptDefault::setIntegerForKey(const std::string& key, int value) {
    xorEncodeSave(key, std::to_string(value));
}

void UserEncryptDefault::setBoolForKey(const std::string& key, bool value) {
    setIntegerForKey(key, value ? 1 : 0);
}

void UserEncryptDefault::setFloatForKey(const std::string& key, float value) {
    setDoubleForKey(key, value);
}

void UserEncryptDefault::setDoubleForKey(const std::string& key, double value) {
    constexpr int kDecimals = 6;
    xorEncodeSave(key, zuviru::fixedToString(value, kDecimals));
}

std::string UserEncryptDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    const std::string text = xorDecodeLoad(key);
    return text.empty() ? fallback : text;
}

int UserEncryptDefault::getIntegerForKey(const std::string& key, int fallback) const {
    const std::string text = xorDecodeLoad(key);
    return text.empty() ? fallback : zuviru::stringToValue<int>(text);
}

bool UserEncryptDefault::getBoolForKey(const std::string& key, bool fallback) const {
    return getIntegerForKey(key, fallback ? 1 : 0) == 1;
}

float UserEncryptDefault::getFloatForKey(const std::string& key, float fallback) const {
    const std::string text = xorDecodeLoad(key);
    return text.empty() ? fallback : zuviru::stringToValue<float>(text);
}

double UserEncryptDefault::getDoubleForKey(const std::string& key, double fallback) const {
    const std::string text = xorDecodeLoad(key);
    return text.empty() ? fallback : zuviru::stringToValue<float>(text);
}

std::array<int, 8> UserEncryptDefault::myXorKey() {
    // The settings refuse a value that is not eight such bytes.
    const std::string bytes = zuviru::hexBytes(zuviru::Settings::get(zuviru::Setting::StoreScrambleKey)).value_or("");
    std::array<int, 8> key{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), key.size()), key.begin());
    return key;
}

void UserEncryptDefault::xorEncodeSave(const std::string& key, std::string text) {
    XORCrypto::instance()->encode(text, myXorKey());
    zuviru::UserDefault::getInstance()->setStringForKey(key, text);
    zuviru::UserDefault::getInstance()->flush();
}

std::string UserEncryptDefault::xorDecodeLoad(const std::string& key) const {
    std::string text = zuviru::UserDefault::getInstance()->getStringForKey(key, "");
    XORCrypto::instance()->decode(text, myXorKey());
    return text;
}
