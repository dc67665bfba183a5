#include "game/data/GameConfig.h"

#include "engine/platform/Files.h"
#include "engine/platform/Language.h"
#include "game/data/TableReaders.h"
#include "sdk/core/Log.h"

namespace {

/// The property list of a data file; nothing, and a line in the log, when it is missing or does not parse.
engine::Value readPropertyList(const std::string& path) {
    const std::string content = kz::readDataFile(path);
    engine::Value list = engine::Value::fromPropertyList(content);
    if (list.isNull() && !content.empty())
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
    mValues = readPropertyList("config/config.xml");
}

void GameConfig::initLanguage() {
    // The package holds a file for the languages that the game speaks; any other device language gets English.
    const std::string own = "config/" + engine::languageCode() + ".xml";
    mLanguage = readPropertyList(engine::files::exists(own) ? own : "config/en.xml");
}
