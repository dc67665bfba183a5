#include "sdk/cash/Cash.h"
#include "sdk/core/jni/Native.h"

#define CASH_NATIVE (com_korvand_core_kinetic_jni_CashNative, androidx_appcompat_app_nat_ql_CaNat)

namespace zuviru {
namespace {

/// Once Java has called, it wants to hear the results.
Cash* cashForJava() {
    Cash::initJavaClass();
    return Cash::getInstance();
}

} // namespace

ZUVIRU_NATIVE(CASH_NATIVE, void, nativeSetDomainType, (int, value)) {
    Cash::initJavaClass();
    Cash::domainType = value > 0 ? 1 : 0;
}

ZUVIRU_NATIVE(CASH_NATIVE, void, nativeCustomerEvent, (std::string, eventId), (std::string, value)) {
    cashForJava()->customerEvent(eventId, value);
}

ZUVIRU_NATIVE(CASH_NATIVE, void, nativeReportBalance, (int, redBalance), (int, videoNums)) {
    cashForJava()->reportBalance(redBalance, videoNums);
}

ZUVIRU_NATIVE(CASH_NATIVE, void, nativeGetCashCfg) {
    cashForJava()->getCashCfg();
}

ZUVIRU_NATIVE(CASH_NATIVE, void, nativeCashMoney, (int, type), (std::string, openid), (std::string, accessToken),
              (int, withdrawType), (float, amount)) {
    cashForJava()->cashMoney(type, openid, accessToken, withdrawType, amount);
}

} // namespace zuviru
