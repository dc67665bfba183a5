package com.korvand.core.kinetic.jni;

/** The natives of the ad layer that the desktop calls. sdk/ad/android/ADNatives.cpp has them all. */
public final class ADNative {
    private ADNative() {}

    /** Lets the library retry failed loads, and refresh icons and banners. */
    public static native void setAutoCheckFlag(boolean enabled);

    public static native void nativeSetSourceItemStatus(int cacheId, int status);

    /** 0 when the ad was shown, which for a video earns the reward; 1 when it was not, which also closes it. */
    public static native void nativeOpenResult(int cacheId, int result);

    /** For the activity to call when the app comes back from the background. */
    public static native void nativeGameAwaken();
}
