#include "game/data/GameConfig.h"

#include "engine/platform/Language.h"
#include "game/data/TableReaders.h"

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
    mValues = engine::Value::fromPropertyList(kz::readDataFile("config/config.xml"));
}

void GameConfig::initLanguage() {
    mLanguage = engine::Value::fromPropertyList(kz::readDataFile("config/" + engine::languageCode() + ".xml"));
}
