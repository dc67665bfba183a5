package com.korvand.core.kinetic.jni;

import blockyard.host.Platform;

/** The SDK's milestones. On a desktop they go to the debug log and nowhere else. */
public final class UmengNative {
    private UmengNative() {}

    public static void event(String name) {
        Platform.log("Milestone", name);
    }
}
