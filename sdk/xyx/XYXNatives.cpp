/*
 * Lets Java start the promotion manager, report shows and taps, and fetch the XML of the list in
 * force.
 */
#include "sdk/core/jni/Native.h"
#include "sdk/xyx/XYXManager.h"

#define XYX_NATIVE (com_zuviru_xyx_XYXNative)

namespace zuviru {

ZUVIRU_NATIVE(XYX_NATIVE, void, init) {
    XYXManager::getInstance()->init();
}

ZUVIRU_NATIVE(XYX_NATIVE, void, exposure, (std::string, address), (std::string, name)) {
    XYXManager::started()->exposure(address, name);
}

ZUVIRU_NATIVE(XYX_NATIVE, std::string, nativeGetConfigString) {
    // `started` runs `init` first; without it `getConfig` could give null, which the next line
    // would dereference.
    const XYXConfig* list = XYXManager::started()->getConfig();
    return list->loaded ? list->getXml() : "";
}

} // namespace zuviru
