#pragma once

#include <string>
#include <string_view>

/// What the server suggests for sharing a result.
struct WXShareData {
    std::string resultCode, resultMsg, url, title, content;
};

/// The server's answer to a prize's delivery form.
struct ExchangeData {
    std::string resultCode, resultMsg, content, state;
};

/// The calls to the game's own servers. A request blocks until its reply comes, so it belongs on a worker thread.
/// The status of a reply is not looked at, and no reply reads as an empty one.
class CallHelper {
public:
    enum class Presence { Unknown = 0, Online = 1, Offline = 2 };

    /// Sends the parameters to a servlet of the game-data server, in Base64, and gives the body of the reply.
    static std::string _submitGameParam(const std::string& servlet, const std::string& parameters);
    /// The text between the first `opening` and the first `closing` after it; empty when either is missing.
    [[nodiscard]] static std::string _getValue(std::string_view text, std::string_view opening,
                                               std::string_view closing);

    /// Uploads a score to a leaderboard list, and gives the reply's result code.
    static std::string submitGameBonus(int level, int score, int coins, int total, int listType);
    static WXShareData submitWXShare(int level, int score);
    static ExchangeData submitExchangeContact(const std::string& prizeName, const std::string& name,
                                              const std::string& telephone, const std::string& address);

    static std::string fetchUserName(const std::string& lsn);
    static Presence isUserOnline(const std::string& jid);
    /// The reply is not read: the result is always 0.
    static int doUpdateCheck(const std::string& v, const std::string& p, const std::string& i, const std::string& m);
    /// Whether the server took the player's message.
    static bool submitMessage(const std::string& user, const std::string& description);
    /// The time server's text.
    static std::string getBJTime();

    // Pages of the app's Java side. All but the first need the channel configuration to name them.

    static void openUserAgreement();
    static void openRank();
    static void openHeadlineDialog();
    static void openActivityWeb(int first, int second, int third, int fourth);
    static void postLevelData(int first, int second, int third, int fourth);
};
