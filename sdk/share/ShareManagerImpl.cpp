#include "sdk/share/ShareManagerImpl.h"

namespace zuviru::share {

void ShareManagerImpl::share(const ShareInfo& info, const ShareCallback& callback) {
    mShareCallback.set(callback);
    shareOnPlatform(info);
}

void ShareManagerImpl::invite(const ShareInfo& info, const InviteCallback& callback) {
    mInviteCallback.set(callback);
    inviteOnPlatform(info);
}

void ShareManagerImpl::onShareFinish(ShareRetCode code, const std::string& reason) {
    if (const ShareCallback callback = mShareCallback.get()) {
        callback(code, reason);
    }
}

void ShareManagerImpl::onInViteFinish(InviteRetCode code, const std::string& reason) {
    if (const InviteCallback callback = mInviteCallback.get()) {
        callback(code, reason);
    }
}

} // namespace zuviru::share
