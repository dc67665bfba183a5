#include "game/data/GameConfig.h"

#include "engine/platform/Files.h"
#include "engine/platform/Language.h"
#include "sdk/core/Log.h"

namespace {

/// The game goes on with no values when a list is missing or malformed; the log says which.
engine::Value readOrLog(const std::string& path) {
    engine::Value list = engine::files::readPropertyList(path);
    if (list.isNull())
        zuviru::logError("game", "Cannot read the property list %s", path.c_str());
    return list;
}

} // namespace

GameConfig* GameConfig::sharedConfig() {
    static GameConfig config = [] {
        GameConfig loaded;
        loaded.init();
        return loaded;
    }();
    return &config;
}

void GameConfig::init() {
    loadLocalConfigData();
    initLanguage();
}

void GameConfig::loadLocalConfigData() {
    mValues = readOrLog("config/config.xml");
}

void GameConfig::initLanguage() {
    // The package holds a file for the languages that the game speaks; any other device language gets English.
    const std::string own = "config/" + engine::languageCode() + ".xml";
    mLanguage = readOrLog(engine::files::exists(own) ? own : "config/en.xml");
}
