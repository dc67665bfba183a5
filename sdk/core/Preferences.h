#pragma once

#include "sdk/core/Guarded.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace zuviru {

/// The SDK's key/value store, "ZuviruPrefs.xml" in the writable folder. Safe from any thread.
/// It holds texts and integers, and nothing reaches the file until `save`.
class Preferences {
public:
    static Preferences* getInstance();

    /// Loads the store kept at `path`; an unreadable file gives an empty one.
    explicit Preferences(std::string path);

    /// The stored value, or `fallback` when the key is missing or does not hold a `T`.
    template <typename T>
    [[nodiscard]] T getValue(const std::string& key, const T& fallback) const {
        if constexpr (std::is_integral_v<T>) {
            const std::optional<std::int64_t> number = findInteger(key);
            return number && static_cast<std::int64_t>(static_cast<T>(*number)) == *number ? static_cast<T>(*number)
                                                                                           : fallback;
        } else {
            return findText(key).value_or(fallback);
        }
    }

    /// False for an empty key or a null text.
    template <typename T>
    bool setValue(const std::string& key, const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return store(key, std::to_string(value));
        } else if constexpr (std::is_pointer_v<T>) {
            return value != nullptr && store(key, value);
        } else {
            return store(key, value);
        }
    }

    void save();

private:
    [[nodiscard]] std::optional<std::string> findText(const std::string& key) const;
    [[nodiscard]] std::optional<std::int64_t> findInteger(const std::string& key) const;
    bool store(const std::string& key, std::string text);

    const std::string mPath;
    Guarded<std::map<std::string, std::string>> mValues;
    std::mutex mSaving; ///< Keeps an older state from being written over a newer one.
};

} // namespace zuviru
