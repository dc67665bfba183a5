package com.libSocial;

import blockyard.host.Results;
import java.util.HashMap;

/** A desktop has nowhere to share to, so every share and invitation fails. */
public final class SocialManagerNative {
    private SocialManagerNative() {}

    public static native void nativeOnShareResult(HashMap<String, String> result);

    public static native void nativeOnInviteResult(HashMap<String, String> result);

    public static void share(HashMap<String, String> content) {
        nativeOnShareResult(Results.unsupported());
    }

    public static void invite(HashMap<String, String> invitation) {
        nativeOnInviteResult(Results.unsupported());
    }

    public static boolean inviteEnable(HashMap<String, String> invitation) {
        return false;
    }
}
