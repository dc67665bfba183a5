#pragma once

#include <string>

/// The phone maker's game hall, the notch test and the offer dialogs, all on the app's Java side.
/// Where that side lacks a method, nothing is called.
class OffersHelper {
public:
    static void launchGNGameHall();
    /// Whether the game hall grants this app its privilege; true when it cannot be asked.
    [[nodiscard]] static bool isSupportGamePrivilege();

    /// Whether the screen has a notch.
    [[nodiscard]] static bool isFullScreen();

    static void openDialogWeb(const std::string& url);
    static void openActivityDialog();
    static void openHeadlineDialog();
    static void openRankDialog();
    static void openUserAgreement();
    static void postLevelData(int first, int second, int third, int fourth);

    /// The days in a row, and in all, on which the player has logged in.
    [[nodiscard]] static int getContiousLoginDays();
    [[nodiscard]] static int getAddupLoginDays();
};
