package com.korvand.ad.common;

import blockyard.host.Platform;
import java.util.ArrayDeque;
import java.util.Queue;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Shows a card in place of each video, one after the other. Used only on the ad thread. */
final class VideoCards {
    private static final int SECONDS = 3;
    private static final String TEXT = "This card stands in for a video.\nYour reward comes in " + SECONDS + " seconds.";

    private final ScheduledExecutorService adThread;
    /** The first one is on screen. */
    private final Queue<Ad> videos = new ArrayDeque<>();

    VideoCards(ScheduledExecutorService adThread) {
        this.adThread = adThread;
    }

    void play(Ad video) {
        videos.add(video);
        if (videos.size() == 1) {
            start(video);
        }
    }

    /** Ends the video without its reward. One that has ended already stays as it ended. */
    void abandon(Ad video) {
        if (takeDown(video)) {
            video.reportNotShown();
        }
    }

    private void start(Ad video) {
        Platform.showCard("Video break", TEXT, () -> adThread.execute(() -> abandon(video)));
        video.reportOpened();
        adThread.schedule(() -> finish(video), SECONDS, TimeUnit.SECONDS);
    }

    private void finish(Ad video) {
        if (takeDown(video)) {
            video.reportShown();
            video.reportClosed();
        }
    }

    /** Makes way for the next video. False when this one was gone already. */
    private boolean takeDown(Ad video) {
        Ad onScreen = videos.peek();
        if (onScreen == null || onScreen.id != video.id) {
            return videos.removeIf(waiting -> waiting.id == video.id);
        }
        videos.remove();
        Platform.hideCard();
        if (!videos.isEmpty()) {
            start(videos.peek());
        }
        return true;
    }
}
