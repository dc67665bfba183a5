// What the Java side may ask of the SDK's core.

#include "sdk/ad/ADManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"
#include "sdk/core/jni/Native.h"
#include "sdk/social/SocialManager.h"
#include "sdk/tj/DataTJManager.h"
#include "sdk/xyx/XYXManager.h"

#define CORE_NATIVE (com_korvand_core_kinetic_jni_CoreNative, androidx_appcompat_app_nat_ql_CNat)
#define PAY_NATIVE (com_korvand_pay_manager_PayManagerNative, androidx_appcompat_app_nat_qln_PMNat)

namespace zuviru {

ZUVIRU_NATIVE(CORE_NATIVE, void, init) {
    CoreManager::setJavaVariant(call.viaSecondPath ? 1 : 0);
    CoreManager::init();
    ad::ADManager::init();
    tj::DataTJManager::init();
    social::SocialManager::init();
    XYXManager::getInstance()->init();
}

ZUVIRU_NATIVE(CORE_NATIVE, void, nativeSetActive, (int, active)) {
    CoreManager::setActive(active);
}

ZUVIRU_NATIVE(CORE_NATIVE, void, nativeSetLogSwitch, (bool, enabled)) {
    setLogEnabled(enabled);
}

ZUVIRU_NATIVE(CORE_NATIVE, void, setADFlag, (bool, enabled)) {
    CoreManager::setADFlag(enabled);
    if (enabled) {
        ad::ADManager::startLoadAD();
    }
}

ZUVIRU_NATIVE(CORE_NATIVE, std::string, nativeGetXYXCfg) {
    return XYXManager::started()->getConfig()->getXml();
}

ZUVIRU_NATIVE(CORE_NATIVE, void, nativeUpdateXYXCfg) {
    XYXManager* manager = XYXManager::getInstance();
    manager->downloadRemoteConfig(manager->getRemoteBaseUrl().c_str());
}

ZUVIRU_NATIVE(CORE_NATIVE, void, exposure, (std::string, address), (std::string, name)) {
    XYXManager::started()->exposure(address, name);
}

ZUVIRU_NATIVE(PAY_NATIVE, void, nativeOnGameExit) {
    pay::PayManager::onGameExit();
}

} // namespace zuviru
