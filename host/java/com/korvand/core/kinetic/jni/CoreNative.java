package com.korvand.core.kinetic.jni;

import blockyard.host.AppContext;
import blockyard.host.Platform;

/** The SDK's core on a desktop, which has no web pages and installs no apps. */
public final class CoreNative {
    private static final AppContext CONTEXT = new AppContext();

    private CoreNative() {}

    /** Starts the core and the modules. The game does that itself; the resource package must be mounted first. */
    public static native void init();

    /** 1 when the app comes to the front, 0 when it leaves. */
    public static native void nativeSetActive(int active);

    public static native void nativeSetLogSwitch(boolean enabled);

    public static native void setADFlag(boolean enabled);

    public static native String nativeGetXYXCfg();

    public static native void nativeUpdateXYXCfg();

    public static native void exposure(String address, String name);

    /** For the activity to call once the settings are in place. */
    public static void applyLogSetting() {
        nativeSetLogSwitch(Boolean.parseBoolean(Platform.setting("debug_log")));
    }

    public static Object getContext() {
        return CONTEXT;
    }

    public static void makeText(String text) {
        Platform.toast(text);
    }

    public static void openNotice() {
        Platform.phoneOnly("The notice page");
    }

    public static void openActivity() {
        Platform.phoneOnly("The event page");
    }

    public static void openInnerUrl(String url) {
        Platform.phoneOnly("This page");
    }

    public static void downloadApp(String url) {
        Platform.phoneOnly("This download");
    }

    public static void cfgLoaded(int type, int result) {
        Platform.log("CoreNative", "configuration " + type + ": result " + result);
    }
}
