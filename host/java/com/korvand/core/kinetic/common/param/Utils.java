package com.korvand.core.kinetic.common.param;

import blockyard.host.Platform;
import java.util.HexFormat;
import java.util.Random;

/**
 * The facts of device and app. The only identifier is a random one, kept in the data folder. What a desktop does not
 * have or should not tell (IMEI, MAC address, advertising ids) has no method here, and the library takes it as empty.
 */
public final class Utils {
    private static final String INSTALL_ID_FILE = "install_id.txt";
    private static final int ETHERNET = 3;

    private static String installId = "";

    private Utils() {}

    public static String getAppId() {
        return Platform.setting("app_id");
    }

    public static String getPrjId() {
        return Platform.setting("project_id");
    }

    public static String getChannel() {
        return Platform.setting("channel");
    }

    public static String getPackageName() {
        return "blockyard";
    }

    public static String getAppVersion() {
        return Platform.version();
    }

    public static String getLsn() {
        return installId();
    }

    public static String getCLsn() {
        return installId();
    }

    public static String getUuid() {
        return installId();
    }

    public static String getAndroidId() {
        return installId();
    }

    /** A server may be on this very machine, so it is left to each request to find out. */
    public static int getNetState() {
        return ETHERNET;
    }

    public static long getElapsedRealtime() {
        return System.nanoTime() / 1_000_000;
    }

    private static synchronized String installId() {
        if (installId.isEmpty()) {
            installId = Platform.readFile(INSTALL_ID_FILE).strip();
        }
        if (installId.isEmpty()) {
            Random random = new Random();
            installId = HexFormat.of().toHexDigits(random.nextLong()) + HexFormat.of().toHexDigits(random.nextLong());
            Platform.writeFile(INSTALL_ID_FILE, installId);
        }
        return installId;
    }
}
