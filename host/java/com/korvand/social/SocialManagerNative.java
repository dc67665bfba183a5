package com.korvand.social;

import blockyard.host.Platform;
import blockyard.host.Results;
import java.util.HashMap;

/** A desktop has no social agent: whatever expects a result gets a failure, and the rest has no method here. */
public final class SocialManagerNative {
    private SocialManagerNative() {}

    public static native void nativeOnLoginResult(int agent, HashMap<String, String> result);

    public static native void nativeOnUpdateUserInfoFinish(int agent, HashMap<String, String> info);

    public static native void nativeOnUpdateFriendInfoFinish(int agent, HashMap<String, String> friends);

    public static native void nativeOnUpdateInviteFriendInfoFinish(int agent, HashMap<String, String> friends);

    public static native void nativeOnAskResult(HashMap<String, String> result);

    public static native void nativeOnLoginStatusChanged(int agent, int status);

    public static boolean isSupportSocialAgent(int agent) {
        return false;
    }

    public static boolean isLogined(int agent) {
        return false;
    }

    public static void login(int agent) {
        nativeOnLoginResult(agent, Results.unsupported());
    }

    public static void login(int agent, int loginType) {
        login(agent);
    }

    public static void updateUserInfo(int agent, int kind) {
        nativeOnUpdateUserInfoFinish(agent, Results.unsupported());
    }

    public static HashMap<String, String> getLoginResult(int agent) {
        return Results.unsupported();
    }

    public static HashMap<String, String> getUserInfo(int agent) {
        return Results.unsupported();
    }

    public static void askPeopleForSomething(int action, String[] ids, String firstText, String secondText, int agent) {
        nativeOnAskResult(Results.unsupported());
    }

    public static void openApplication(int agent) {
        Platform.phoneOnly("This app");
    }

    public static void launchMiniProgram(int agent, String id, String path) {
        Platform.phoneOnly("This mini program");
    }

    public static void launchPage(int agent, String firstText, String secondText) {
        Platform.phoneOnly("This page");
    }
}
