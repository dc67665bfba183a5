package com.blockyard.game;

import blockyard.host.Overlay;
import blockyard.host.Platform;
import com.korvand.core.kinetic.jni.ADNative;
import com.korvand.core.kinetic.jni.CoreNative;

/** The app's one activity: loads the library, runs the frame loop, and answers what the game asks of the app. */
public final class AppActivity {
    private static final int RUNNING = 1;
    private static final int CLOSED = 2;

    private static final String PRIVACY_STATEMENT =
            "Your progress, your settings, a log of your games and a random install number stay in the game's"
            + " data folder.\n\n"
            + "Nothing is sent unless you name servers in a settings file. Those then get that number, your scores,"
            + " facts about this computer and statistics of your play.";

    private AppActivity() {}

    /** Plays until the window is closed, on the calling thread. False when the game cannot run. */
    public static boolean run() {
        System.loadLibrary("blockyard");
        CoreNative.applyLogSetting();
        if (!nativeOpenWindow()) {
            return false;
        }
        Overlay.install();
        int state = RUNNING;
        while (state == RUNNING) {
            state = nativeStep();
        }
        onActiveChanged(false);
        return state == CLOSED;
    }

    /** The window has been minimised, or has come back. */
    private static void onActiveChanged(boolean active) {
        CoreNative.nativeSetActive(active ? 1 : 0);
        if (active) {
            ADNative.nativeGameAwaken();
        }
    }

    /** The desktop has no ads to put on a page, so the place stays empty. */
    public static void openOriginAd(String width, String height, String left, String top) {
        Platform.log("AppActivity", "place for an ad: " + width + "x" + height + " at " + left + "," + top);
    }

    public static void closeAd() {
        Platform.log("AppActivity", "place for an ad withdrawn");
    }

    public static boolean getVideoLogo() {
        return true;
    }

    /** The privacy page. */
    public static void openYszc() {
        Platform.showCard("Privacy", PRIVACY_STATEMENT, () -> {});
    }

    /** The page that cancels a store's account. */
    public static void openZhuXiao() {
        Platform.phoneOnly("Deleting an account");
    }

    private static native boolean nativeOpenWindow();

    private static native int nativeStep();
}
