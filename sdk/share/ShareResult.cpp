#include "sdk/share/ShareResult.h"

namespace zuviru::share {

bool ShareResult::parse(const StringMap& map) {
    constexpr ShareRetCode kSuccess{1};
    if (map.contains("retCode")) {
        mRetCode = ShareRetCode{stringToValue<int>(map.at("retCode"))};
    }
    if (map.contains("reason")) {
        mReason = map.at("reason");
    }
    return mRetCode == kSuccess;
}

} // namespace zuviru::share
