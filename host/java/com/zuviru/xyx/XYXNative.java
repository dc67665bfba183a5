package com.zuviru.xyx;

/** The Java side's way to the cross-promotion list. */
public final class XYXNative {
    private XYXNative() {}

    public static native void init();

    public static native void exposure(String address, String name);

    public static native String nativeGetConfigString();
}
