package com.libZuviru;

import blockyard.host.Platform;

/** Hears that the game is about to end. The desktop has nothing to release: the activity ends with the frame loop. */
public final class ZuviruLoaderNative {
    private ZuviruLoaderNative() {}

    public static void onExit() {
        Platform.log("ZuviruLoader", "the game exits");
    }
}
