package com.korvand.track;

import blockyard.host.Platform;
import java.util.Arrays;
import java.util.HashMap;

/** The ad-tracking events. On a desktop they go to the debug log and nowhere else. */
public final class TrackManagerNative {
    private TrackManagerNative() {}

    /** Tells the library that events may be sent. The ad layer calls it as it starts. */
    public static native void init();

    public static void pay(double money, double coins, int source) {
        log("pay", money, coins, source);
    }

    public static void pay(double money, String item, int count, double price, int source) {
        log("pay", money, item, count, price, source);
    }

    public static void event(String name, String label) {
        log("event", name, label);
    }

    public static void event(String name, HashMap<String, String> attributes) {
        log("event", name, attributes);
    }

    private static void log(String report, Object... values) {
        Platform.log("Tracking", report + " " + Arrays.toString(values));
    }
}
