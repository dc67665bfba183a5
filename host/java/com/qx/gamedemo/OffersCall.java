package com.qx.gamedemo;

import blockyard.host.Platform;
import com.blockyard.game.AppActivity;

/** The offers service. The desktop has no account with it, and so no days of logging in. */
public final class OffersCall {
    private OffersCall() {}

    public static void openDialogWeb(String url) {
        Platform.phoneOnly("This page");
    }

    public static void openActivityDialog() {
        Platform.phoneOnly("The event page");
    }

    public static void openHeadlineDialog() {
        Platform.phoneOnly("The news page");
    }

    public static void openRankDialog() {
        Platform.phoneOnly("The prize ranking");
    }

    public static void openUserAgreement() {
        AppActivity.openYszc();
    }

    public static int getContiousLoginDays() {
        return 0;
    }

    public static int getAddupLoginDays() {
        return 0;
    }

    public static void postLevelData(int first, int second, int third, int fourth) {
        Platform.log("Offers", "level data " + first + " " + second + " " + third + " " + fourth);
    }
}
