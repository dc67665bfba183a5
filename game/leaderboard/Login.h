#pragma once

#include "sdk/social/SocialManager.h"

/// The leaderboard knows a player by the device alone, so there is never anybody to log in.
class Login {
public:
    static void wx_Login(zuviru::social::SocialType /*agent*/) {}
    static void wx_updateUserInfo(zuviru::social::SocialType /*agent*/) {}
    [[nodiscard]] static bool if_Login(zuviru::social::SocialType /*agent*/) { return false; }
    static void submitWeChatData() {}
};
