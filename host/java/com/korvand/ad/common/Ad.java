package com.korvand.ad.common;

import com.korvand.core.kinetic.jni.ADNative;

/** An ad as the library describes it, and the reports that can be made about it. */
final class Ad {
    private static final int READY = 3;
    private static final int OPENED = 6;
    private static final int CLOSED = 8;
    private static final int SHOWN = 0;
    private static final int NOT_SHOWN = 1;

    final int id;
    private final String openType;

    Ad(String json) {
        id = Integer.parseInt(member(json, "id"));
        openType = member(json, "openType");
    }

    /** The description is flat, with one member a line and every value a string. */
    private static String member(String json, String key) {
        String head = "\"" + key + "\": \"";
        int start = json.indexOf(head) + head.length();
        return json.substring(start, json.indexOf('"', start));
    }

    boolean isVideo() {
        return openType.equals("video");
    }

    /** Whether it sits beside the game until it is told to go, where others are dismissed by the player. */
    boolean staysUntilClosed() {
        return switch (openType) {
            case "banner", "msg", "icon", "minivideo", "bxmmsg" -> true;
            default -> false;
        };
    }

    void reportLoaded() {
        ADNative.nativeSetSourceItemStatus(id, READY);
    }

    void reportOpened() {
        ADNative.nativeSetSourceItemStatus(id, OPENED);
    }

    void reportShown() {
        ADNative.nativeOpenResult(id, SHOWN);
    }

    void reportNotShown() {
        ADNative.nativeOpenResult(id, NOT_SHOWN);
    }

    void reportClosed() {
        ADNative.nativeSetSourceItemStatus(id, CLOSED);
    }
}
