#pragma once

#include "sdk/share/ShareInfo.h"
#include "sdk/share/ShareResult.h"

namespace zuviru::share {

/// What the configuration server suggests sharing. What its reply lacks is empty.
struct WXShareData {
    std::string resultCode;
    std::string resultMsg;
    std::string url;
    std::string title;
    std::string content;
};

/// Shares and invitations, through the Java side.
/// A callback hears of every result until another takes its place, on the Java thread that reports it.
class ShareManager {
public:
    static void init();
    static void share(const ShareInfo& info, const ShareCallback& callback);
    static void invite(const ShareInfo& info, const InviteCallback& callback);
    [[nodiscard]] static bool inviteEnable(const ShareInfo& info);
    [[nodiscard]] static bool isShareAvailable(const ShareInfo& info);

    /// Asks what to share for a level and a score. It blocks for up to 3 s, so it belongs on a worker thread.
    [[nodiscard]] static WXShareData getWXShare(int level, int score);
};

} // namespace zuviru::share
