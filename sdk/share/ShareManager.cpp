#include "sdk/share/ShareManager.h"

#include "sdk/share/ShareManagerImpl.h"

namespace zuviru::share {

void ShareManager::init() {
    ShareManagerImpl::getInstance()->init();
}

void ShareManager::share(const ShareInfo& info, const ShareCallback& callback) {
    ShareManagerImpl::getInstance()->share(info, callback);
}

void ShareManager::invite(const ShareInfo& info, const InviteCallback& callback) {
    ShareManagerImpl::getInstance()->invite(info, callback);
}

bool ShareManager::inviteEnable(const ShareInfo& info) {
    return ShareManagerImpl::getInstance()->inviteEnable(info);
}

bool ShareManager::isShareAvailable(const ShareInfo& info) {
    return ShareManagerImpl::getInstance()->isShareAvailable(info);
}

} // namespace zuviru::share
