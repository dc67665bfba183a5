#pragma once

#include <array>
#include <string>

/// Typed values kept as scrambled texts in the engine's user-default store. Every setter stores at once.
class UserEncryptDefault {
public:
    static UserEncryptDefault* shareUserEncryptDefault();
    /// Forgets the shared pointer; the next use finds the same instance again.
    void releaseSelf() { m_uedf = nullptr; }

    void setStringForKey(const std::string& key, const std::string& text);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    /// Kept with six decimals, and read back with the precision of a float.
    void setDoubleForKey(const std::string& key, double value);

    // Each gives `fallback` when nothing is stored.
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& fallback) const;
    [[nodiscard]] int getIntegerForKey(const std::string& key, int fallback) const;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool fallback) const;
    [[nodiscard]] float getFloatForKey(const std::string& key, float fallback) const;
    [[nodiscard]] double getDoubleForKey(const std::string& key, double fallback) const;

    void xorEncodeSave(const std::string& key, std::string text);
    [[nodiscard]] std::string xorDecodeLoad(const std::string& key) const;

private:
    /// The scrambling key of the settings: control characters, which no stored text holds, so that no scrambled byte
    /// becomes zero.
    [[nodiscard]] static std::array<int, 8> myXorKey();
    static inline UserEncryptDefault* m_uedf = nullptr;
};
