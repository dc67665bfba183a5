package com.korvand.pay.manager;

import blockyard.host.Platform;

/** The channel's actions. A desktop has no store, and so no exit dialog but the game's own. */
public final class PayManagerNative {
    private PayManagerNative() {}

    /** The player has confirmed the exit. */
    public static native void nativeOnGameExit();

    public static void openMoreGame() {
        Platform.phoneOnly("The list of more games");
    }

    public static boolean openMarket(String packageName) {
        Platform.phoneOnly("The app market");
        return false;
    }

    public static boolean isExitGame() {
        return false;
    }

    public static void openExitGame() {
        nativeOnGameExit();
    }
}
