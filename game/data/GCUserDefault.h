#pragma once

#include <map>
#include <string>

/// The game's key/value store: texts by key, kept as one scrambled JSON object. Only `save` writes.
class GCUserDefault {
public:
    /// The shared store, loaded on first use.
    static GCUserDefault* getInstance();

    /// Loads the stored entries. False, with the entries left as they are, when the stored text is no JSON object.
    bool init();
    /// Moves to the store kept under `name`, and loads it.
    bool setFileName(std::string name);
    void save() const;

    void setStringForKey(const std::string& key, std::string text);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);

    // Each gives `fallback` when there is no such entry.
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& fallback) const;
    [[nodiscard]] int getIntegerForKey(const std::string& key, int fallback) const;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool fallback) const;

private:
    std::map<std::string, std::string> mEntries;
    std::string fileName = "nflrknmHmmnxldXssb"; ///< The key under which the whole store is kept.
};
