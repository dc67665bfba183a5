#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values by key, in a file of the writable folder. Any bytes are kept exactly, and every change is on the disk
/// when its setter returns, so there is nothing to flush. Engine thread only.
class UserDefaults {
public:
    static constexpr std::string_view kFileName = "UserDefaults.txt";

    /// A file that is missing or damaged gives the entries that can be read.
    explicit UserDefaults(std::string path);

    [[nodiscard]] std::string text(const std::string& key, std::string_view fallback = {}) const;
    [[nodiscard]] int integer(const std::string& key, int fallback = 0) const;
    void setText(const std::string& key, std::string_view value);
    void setInteger(const std::string& key, int value) { setText(key, std::to_string(value)); }

private:
    void save() const;

    std::string mPath;
    std::map<std::string, std::string> mEntries;
};

[[nodiscard]] UserDefaults& userDefaults();

} // namespace engine
