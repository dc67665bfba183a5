// The three JSON forms of a cache. Java relies on the order of their members.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/strategy/ADCache.h"
#include "sdk/core/Json.h"

namespace zuviru::ad {
namespace {

enum class Form { Request, Log, Rectangle };

// The tree holds numbers as text.
void putNumber(Tree& tree, const std::string& key, int value) {
    tree.put(key, std::to_string(value));
}

// Needs a placement, which identityOf checks, and the lock, which the public forms take. The order
// of "ecpm" and "bidding" differs between the forms and has to stay so.
void putPlacement(Tree& tree, const ADCache& cache, Form form) {
    const Placement& placement = *cache.placement;
    tree.put("agent", placement.agent);
    tree.put("type", placement.type);
    if (form != Form::Log) {
        tree.put("code", placement.code);
    }
    tree.put("sid", placement.sid);
    if (form == Form::Request) {
        putNumber(tree, "ecpm", placement.ecpm);
        putNumber(tree, "bidding", placement.bidding);
    } else {
        putNumber(tree, "bidding", placement.bidding);
        // The price set through setSDKEcpm wins over the placement's here, but not in the request
        // form. With 120 in the placement and "135" from the SDK, the request says 120 and the
        // other two forms say 135.
        const auto sdkEcpm = cache.extraParams.find("ecpm");
        tree.put("ecpm", sdkEcpm != cache.extraParams.end() ? sdkEcpm->second : std::to_string(placement.ecpm));
    }
    if (placement.type == "video" || placement.type == "natVideo") {
        tree.put("videoTitle", cache.desc);
    }
}

// The part that all forms share. Without a placement its members are left out rather than written
// empty.
Tree identityOf(const ADCache& cache, Form form) {
    Tree tree;
    putNumber(tree, "id", cache.id);
    putNumber(tree, "sessionId", cache.sessionId);
    tree.put("trade_id", cache.trade_id);
    tree.put("desc", cache.desc);
    if (cache.placement) {
        putPlacement(tree, cache, form);
    }
    putNumber(tree, "lockStatus", cache.lockStatus);
    putNumber(tree, "status", cache.status);
    tree.put("positionName", cache.positionName);
    tree.put("strategyName", cache.strategyName);
    tree.put("strategyType", cache.strategyType);
    tree.put("openType", cache.openType);
    return tree;
}

std::string withOpenParams(const ADCache& cache, Form form) {
    const ADLock lock;
    Tree tree = identityOf(cache, form);
    putNumber(tree, "xdelay", cache.xdelay);
    // The map is sorted by name, so height comes first and y last, whatever the order in
    // setOpenParam.
    for (const auto& [name, value] : cache.openParams) {
        putNumber(tree, name, value);
    }
    // An open parameter counts even when it is 0; the size from setSize is used only if no
    // parameters were set. After setSize(320, 50) alone, the width is 320.
    putNumber(tree, "width", cache.getParamsValue("width", cache.width));
    putNumber(tree, "height", cache.getParamsValue("height", cache.height));
    return writeJson(tree);
}

} // namespace

std::string ADCache::toString() const {
    return withOpenParams(*this, Form::Request);
}

std::string ADCache::toLogString() const {
    return withOpenParams(*this, Form::Log);
}

// Leaves the cache's stored open parameters unchanged and writes none of them, so subStyle,
// limitSize and openParam are absent from this form.
std::string ADCache::toString(int x, int y, int openWidth, int openHeight, int /*ignored*/) const {
    const ADLock lock;
    Tree tree = identityOf(*this, Form::Rectangle);
    putNumber(tree, "x", x);
    putNumber(tree, "y", y);
    putNumber(tree, "width", openWidth);
    putNumber(tree, "height", openHeight);
    putNumber(tree, "xdelay", xdelay);
    return writeJson(tree);
}

} // namespace zuviru::ad
