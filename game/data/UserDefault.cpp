#include "game/data/UserDefault.h"

#include "engine/platform/UserDefaults.h"

namespace zuviru {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    return engine::userDefaults().text(key, fallback);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& text) {
    engine::userDefaults().setText(key, text);
}

} // namespace zuviru
