package com.google.extra;

import com.qx.gamedemo.OffersCall;

/** The pages that the channel's configuration can point to. On a desktop they are those of the offers service. */
public final class Extra {
    private Extra() {}

    public static void openUserAgreement() {
        OffersCall.openUserAgreement();
    }

    public static void openRank(String bonus) {
        OffersCall.openRankDialog();
    }

    public static void openHeadlineDialog(String headline) {
        OffersCall.openHeadlineDialog();
    }

    public static void openActivityWeb(String activity, int first, int second, int third, int fourth) {
        OffersCall.openActivityDialog();
    }

    public static void postLevelData(int first, int second, int third, int fourth) {
        OffersCall.postLevelData(first, second, third, fourth);
    }
}
