#pragma once

#include "engine/base/Value.h"

#include <string>

/// The values of "config/config.xml", and the texts of the file for the device's language.
class GameConfig {
public:
    /// Loaded on first use.
    static GameConfig* sharedConfig();

    void init();
    void loadLocalConfigData();
    static void initLanguage();

    [[nodiscard]] const engine::Value& values() const { return mValues; }
    /// Empty for an unknown key.
    [[nodiscard]] static std::string getString(const char* key) { return mLanguage[key].text(); }

private:
    engine::Value mValues;
    static inline engine::Value mLanguage;
};
