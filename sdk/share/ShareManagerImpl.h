#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/share/ShareInfo.h"
#include "sdk/share/ShareResult.h"

namespace zuviru::share {

/// Behind `ShareManager`: keeps the game's callbacks, and leaves the sharing to a subclass. Safe from any thread.
class ShareManagerImpl {
public:
    static ShareManagerImpl* getInstance();
    virtual ~ShareManagerImpl() = default;

    virtual void init() {}
    virtual bool inviteEnable(const ShareInfo&) { return false; }
    virtual bool isShareAvailable(const ShareInfo& info) = 0;

    void share(const ShareInfo& info, const ShareCallback& callback);
    void invite(const ShareInfo& info, const InviteCallback& callback);

    /// The platform's reports.
    void onShareFinish(ShareRetCode code, const std::string& reason);
    void onInViteFinish(InviteRetCode code, const std::string& reason);

private:
    virtual void shareOnPlatform(const ShareInfo& info) = 0;
    virtual void inviteOnPlatform(const ShareInfo& info) = 0;

    Guarded<ShareCallback> mShareCallback;
    Guarded<InviteCallback> mInviteCallback;
};

} // namespace zuviru::share
