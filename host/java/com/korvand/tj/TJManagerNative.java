package com.korvand.tj;

import blockyard.host.Platform;
import java.util.Arrays;
import java.util.HashMap;

/** The game's analytics events. On a desktop they go to the debug log and nowhere else. */
public final class TJManagerNative {
    private TJManagerNative() {}

    public static void profileSignIn(String id, String provider) {
        log("profileSignIn", id, provider);
    }

    public static void profileSignOff() {
        log("profileSignOff");
    }

    public static void setPlayerLevel(int level) {
        log("setPlayerLevel", level);
    }

    public static void pay(double money, double coins, int source) {
        log("pay", money, coins, source);
    }

    public static void pay(double money, String item, int count, double price, int source) {
        log("pay", money, item, count, price, source);
    }

    public static void buy(String item, int count, double price) {
        log("buy", item, count, price);
    }

    public static void use(String item, int count, double price) {
        log("use", item, count, price);
    }

    public static void bonus(double coins, int source) {
        log("bonus", coins, source);
    }

    public static void bonus(String item, int count, double price, int source) {
        log("bonus", item, count, price, source);
    }

    public static void startLevel(String level) {
        log("startLevel", level);
    }

    public static void finishLevel(String level, String detail) {
        log("finishLevel", level, detail);
    }

    public static void failLevel(String level, String detail) {
        log("failLevel", level, detail);
    }

    public static void event(String name, String label) {
        log("event", name, label);
    }

    public static void event(String name, HashMap<String, String> attributes) {
        log("event", name, attributes);
    }

    public static void eventValue(String name, HashMap<String, String> attributes, int value) {
        log("eventValue", name, attributes, value);
    }

    public static void setFirstLaunchEvent(HashMap<String, String> attributes) {
        log("setFirstLaunchEvent", attributes);
    }

    public static void onPageStart(String page) {
        log("onPageStart", page);
    }

    public static void onPageEnd(String page) {
        log("onPageEnd", page);
    }

    private static void log(String report, Object... values) {
        Platform.log("Analytics", report + " " + Arrays.toString(values));
    }
}
