package com.blockyard.game;

/** Facts about the screen. */
public final class OfferHelper {
    private OfferHelper() {}

    /** A window has no notch. */
    public static boolean isConcaveScene() {
        return false;
    }
}
