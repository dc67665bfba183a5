#pragma once

#include "sdk/cash/CashRecords.h"
#include "sdk/core/Guarded.h"
#include "sdk/core/Text.h"

#include <atomic>
#include <functional>

namespace zuviru {

/// The client of the red-packet cash-out servers. Safe from any thread.
/// A request returns once it is queued. Its result goes to `responseCallBack`, on a thread of the pool.
class Cash {
public:
    enum RequestType { kEvent = 0, kBalance = 1, kConfiguration = 2, kWithdrawal = 3, kDiamonds = 4 };

    /// With the first two comes the server's whole reply, with the last "net error".
    enum Status { kAccepted = 0, kRefused = 1, kNoUsableReply = 2 };

    /// The code that a callback gets in place of the reply's "error" when there is none.
    static constexpr int kNoCode = -1;

    using ResultCallback = std::function<void(std::string reply, int status, int type)>;
    using CodeCallback = std::function<void(int code, std::string message)>;
    using ReplyCallback = std::function<void(int code, std::string message, Tree reply)>;

    /// While it is 1, balances, configurations and withdrawals go to the second cash server.
    static inline std::atomic<int> domainType = 0;

    static Cash* getInstance();

    /// Finds the Java class that receives the results. Until it is found, they reach nobody.
    static void initJavaClass();

    void customerEvent(const std::string& eventId, const StringMap& parameters);
    void customerEvent(const std::string& eventId, const std::string& value);
    void reportBalance(int redBalance, int videoNums);
    void getCashCfg();

    /// `withdrawType` 1 pays to Alipay, any other to WeChat.
    void cashMoney(int type, const std::string& openid, const std::string& accessToken, int withdrawType, float amount);

    /// The reply also fills the records, and then its code and message go to `callback`.
    void reportDiamond(int coins, float pieceA, float pieceB, int userTag, const CodeCallback& callback);

    /// Posts a finished body.
    void report(const std::string& url, const std::string& body, int type);
    void report(const std::string& url, const std::string& body, ReplyCallback callback);

    /// The next result, of whichever request, goes to this callback and not to Java. An empty one is ignored.
    void setResponseCallBack(const ResultCallback& callback);
    void responseCallBack(const std::string& reply, int status, int type);

    /// See `CashRecords::read`.
    void parseCashConfig(const Tree& reply);
    [[nodiscard]] CashRecords getRecords() const { return mRecords.get(); }

private:
    void report(const std::string& url, const std::string& body, int type, ReplyCallback callback);

    Guarded<CashRecords> mRecords;
    Guarded<ResultCallback> mResultCallback;
};

} // namespace zuviru
