// What the cash server says of a player's red packets and withdrawals.
#pragma once

#include "sdk/core/Tree.h"

#include <string>
#include <vector>

namespace zuviru {

/// "Hb" is for hongbao, the red packet.
struct CashHbConfig {
    bool isOpen = false;
    float totalMoney = 0;
    std::string hbMoney = "0";
    bool loaded = false;
};

/// A past withdrawal.
struct CashWithdrawRecord {
    std::string date;
    std::string amount;
    std::string desc;
};

/// An offer to withdraw.
struct CashWithdrawActivity {
    bool isComplete = false;
    float amount = 0;
    std::string desc;
    int type = 0;
};

struct CashRecords {
    /// Takes what the reply has, and leaves the rest as it is. A required member that is missing or of the wrong type
    /// stops it there, with a `boost::property_tree::ptree_error`.
    void read(const Tree& reply);

    std::vector<CashWithdrawRecord> withdrawHistory;
    std::vector<CashWithdrawActivity> withdrawActivity;
    CashHbConfig hbConfig;
    int resCoins = 0;
    int loginDays = 0;
    std::string descriptionUrl;
    bool hasData = false;
};

} // namespace zuviru
