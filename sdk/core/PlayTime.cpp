#include "sdk/core/PlayTime.h"

#include "sdk/core/Preferences.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Text.h"

namespace zuviru {
namespace {

constexpr const char* kPlayTimeKey = "gametimes";

} // namespace

std::string PlayTime::savedSeconds() {
    return Preferences::getInstance()->getValue<std::string>(kPlayTimeKey, "0");
}

void PlayTime::setActive(bool active) {
    const std::lock_guard lock(mMutex);
    const std::uint64_t now = SysConfig::getInstance()->getElapsedRealtime();
    if (mActiveSince && now > *mActiveSince) {
        const std::uint64_t total = stringToValue<std::uint64_t>(savedSeconds()) + (now - *mActiveSince) / 1000;
        Preferences::getInstance()->setValue(kPlayTimeKey, total);
        Preferences::getInstance()->save();
    }
    mActiveSince = active ? std::optional(now) : std::nullopt;
}

} // namespace zuviru
