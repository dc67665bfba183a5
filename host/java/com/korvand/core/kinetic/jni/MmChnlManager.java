package com.korvand.core.kinetic.jni;

import blockyard.host.Platform;
import java.util.HashMap;

/** Hears of changes to the channel configuration. Nothing on the desktop's Java side depends on it. */
public final class MmChnlManager {
    private MmChnlManager() {}

    public static void onChanged(HashMap<String, String> values) {
        Platform.log("MMChannelLog", "channel configuration with the keys " + values.keySet());
    }
}
