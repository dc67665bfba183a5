package com.blockyard.game;

import blockyard.host.Platform;

/** A phone maker's game hall, which no desktop has. */
public final class GNGameHallSDK {
    private GNGameHallSDK() {}

    public static void launchGNGameHall() {
        Platform.phoneOnly("The game hall");
    }

    public static boolean isSupportGamePrivilege(String packageName) {
        return false;
    }
}
