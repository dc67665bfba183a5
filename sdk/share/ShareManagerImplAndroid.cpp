// The bridge to the Java share layer, in both directions.

#include "sdk/share/ShareManagerImpl.h"

#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"

#define SHARE_NATIVE (com_libSocial_SocialManagerNative)

namespace zuviru::share {
namespace {

constexpr const char* kLogTag = "ShareLog";

namespace java {

constinit jni::JavaClass bridge("com/libSocial/SocialManagerNative");
constinit jni::StaticMethod<void(StringMap)> share(bridge, "share");
constinit jni::StaticMethod<void(StringMap)> invite(bridge, "invite");
constinit jni::StaticMethod<bool(StringMap)> inviteEnable(bridge, "inviteEnable");

} // namespace java

class ShareManagerImplAndroid final : public ShareManagerImpl {
public:
    void init() override {
        if (java::bridge.resolve()) {
            jni::resolveAndLog(kLogTag, java::share, java::invite, java::inviteEnable);
        }
    }

    bool inviteEnable(const ShareInfo& info) override {
        logPrintTag(kLogTag, "inviteEnable");
        return java::inviteEnable(info.getParams()).value_or(false);
    }

    bool isShareAvailable(const ShareInfo&) override {
        logPrintTag(kLogTag, "isShareAvailable");
        return true;
    }

private:
    void shareOnPlatform(const ShareInfo& info) override {
        logPrintTag(kLogTag, "shareOnPlatform");
        java::share(info.getParams());
    }

    void inviteOnPlatform(const ShareInfo& info) override {
        logPrintTag(kLogTag, "invite");
        java::invite(info.getParams());
    }
};

} // namespace

ShareManagerImpl* ShareManagerImpl::getInstance() {
    static NeverDestroyed<ShareManagerImplAndroid> instance;
    return instance.get();
}

ZUVIRU_NATIVE(SHARE_NATIVE, void, nativeOnShareResult, (StringMap, map)) {
    ShareResult result;
    result.parse(map);
    ShareManagerImpl::getInstance()->onShareFinish(result.getRetCode(), result.getReason());
}

ZUVIRU_NATIVE(SHARE_NATIVE, void, nativeOnInviteResult, (StringMap, map)) {
    ShareResult result;
    result.parse(map);
    ShareManagerImpl::getInstance()->onInViteFinish(static_cast<InviteRetCode>(result.getRetCode()),
                                                    result.getReason());
}

} // namespace zuviru::share
