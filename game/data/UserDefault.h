#pragma once

#include <string>

namespace zuviru {

/// The door through which the scrambled texts reach the engine's user-default store.
class UserDefault {
public:
    static UserDefault* getInstance();

    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& fallback) const;
    void setStringForKey(const std::string& key, const std::string& text);
    /// Has nothing left to do: the engine's store has each change on disk when its setter returns.
    void flush() {}
};

} // namespace zuviru
