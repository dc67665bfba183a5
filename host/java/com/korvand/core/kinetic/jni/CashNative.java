package com.korvand.core.kinetic.jni;

import blockyard.host.Platform;

/** The Java side's way to the cash client. The desktop has no cash-out page, so a result is only logged. */
public final class CashNative {
    private CashNative() {}

    public static native void nativeSetDomainType(int value);

    public static native void nativeCustomerEvent(String eventId, String value);

    public static native void nativeReportBalance(int redBalance, int videoNums);

    public static native void nativeGetCashCfg();

    public static native void nativeCashMoney(int type, String openid, String token, int withdrawType, float amount);

    public static void responseCashCallBack(String reply, int status, int type) {
        Platform.log("CashNative", "request " + type + ": status " + status);
    }
}
