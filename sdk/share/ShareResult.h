#pragma once

#include "sdk/core/Text.h"

#include <functional>
#include <string>

namespace zuviru::share {

// The Java side's codes, passed on unchanged. 1 is success.
enum class ShareRetCode {};
enum class InviteRetCode {};

using ShareCallback = std::function<void(ShareRetCode code, std::string reason)>;
using InviteCallback = std::function<void(InviteRetCode code, std::string reason)>;

/// How a share or an invitation ended.
class ShareResult {
public:
    /// Reads what is there, and says whether the code is now that of success.
    bool parse(const StringMap& map);

    [[nodiscard]] ShareRetCode getRetCode() const { return mRetCode; }
    void setRetCode(ShareRetCode code) { mRetCode = code; }
    [[nodiscard]] std::string getReason() const { return mReason; }
    void setReason(std::string reason) { mReason = std::move(reason); }

private:
    ShareRetCode mRetCode{};
    std::string mReason;
};

} // namespace zuviru::share
