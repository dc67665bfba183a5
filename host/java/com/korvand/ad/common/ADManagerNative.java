package com.korvand.ad.common;

import com.korvand.core.kinetic.jni.ADNative;
import com.korvand.track.TrackManagerNative;
import java.util.HashMap;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The ad layer of a desktop, which has no ad network and shows no advertising. Every load succeeds, a card stands in
 * for a video, and other ads report their statuses and draw nothing. Like a real network, it answers from a thread of
 * its own.
 */
public final class ADManagerNative {
    private static final ScheduledExecutorService AD_THREAD = Executors.newSingleThreadScheduledExecutor(job -> {
        Thread thread = new Thread(job, "ads");
        thread.setDaemon(true);
        return thread;
    });
    private static final VideoCards VIDEOS = new VideoCards(AD_THREAD);
    /** Whether the library last asked for its banner to be shown; the rotation of banners waits while it is hidden. */
    private static final AtomicBoolean BANNER_SHOWN = new AtomicBoolean();

    private ADManagerNative() {}

    public static void init() {
        TrackManagerNative.init();
        ADNative.setAutoCheckFlag(true);
    }

    /** Takes every source. */
    public static int loadAdSource(String json) {
        return 1;
    }

    public static void loadAd(String json) {
        AD_THREAD.execute(() -> new Ad(json).reportLoaded());
    }

    public static void loadAndShowAD(String json) {
        loadAd(json);
        openAd(json);
    }

    public static void openAd(String json) {
        AD_THREAD.execute(() -> open(new Ad(json)));
    }

    private static void open(Ad ad) {
        if (ad.isVideo()) {
            VIDEOS.play(ad);
            return;
        }
        ad.reportOpened();
        ad.reportShown();
        if (!ad.staysUntilClosed()) {
            ad.reportClosed();
        }
    }

    public static void closeAd(String json) {
        AD_THREAD.execute(() -> {
            Ad ad = new Ad(json);
            VIDEOS.abandon(ad);
            ad.reportClosed();
        });
    }

    /** Null leaves the library with its usual size. */
    public static HashMap<String, String> getScreenSize() {
        return null;
    }

    public static int isBannerVisible() {
        return BANNER_SHOWN.get() ? 1 : 0;
    }

    public static void hideBanner() {
        BANNER_SHOWN.set(false);
    }

    public static void showBanner() {
        BANNER_SHOWN.set(true);
    }

    // With nothing loaded and nothing drawn, these have nothing to do.

    public static void discardAd(String json) {}

    public static void checkAd(String json) {}

    public static void biddingResult(String json, boolean win) {}
}
