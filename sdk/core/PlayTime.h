#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace zuviru {

/// Counts the seconds that the app spends in front, over all launches, in the preferences.
class PlayTime {
public:
    /// The total that has been saved, as decimal text.
    [[nodiscard]] static std::string savedSeconds();

    /// Saves the time since the last call if the app was in front, and goes on counting if it is now.
    void setActive(bool active);

private:
    std::mutex mMutex;
    std::optional<std::uint64_t> mActiveSince; ///< Milliseconds since boot.
};

} // namespace zuviru
