// The five requests: what each sends, what it signs, and where it goes.

#include "sdk/cash/Cash.h"

#include "sdk/core/Encoding.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"

#include <limits>

namespace zuviru {
namespace {

constexpr int kAlipay = 1;
constexpr const char* kAskedBeforeKey = "cash_isNewUser";

/// A request's JSON object. It starts with the device's identity, and keeps its members in the order they are given.
class SignedBody {
public:
    explicit SignedBody(const std::string& imei) {
        const SysConfig* facts = SysConfig::getInstance();
        add("pid", facts->getPrjId()).add("lsn", facts->getLsn()).add("appid", facts->getAppId()).add("imei", imei);
        mSigned = facts->getLsn() + facts->getAppId() + facts->getPrjId() + imei;
    }

    SignedBody& add(const char* name, const Tree& value) {
        mMembers.push_back({name, value});
        return *this;
    }

    SignedBody& add(const char* name, const std::string& value) { return add(name, Tree(value)); }

    /// Adds a member that the signature covers, as `signedForm`.
    SignedBody& addSigned(const char* name, const std::string& value, const std::string& signedForm) {
        mSigned += signedForm;
        return add(name, value);
    }

    SignedBody& addSigned(const char* name, const std::string& value) { return addSigned(name, value, value); }
    SignedBody& addSignature() { return add("sign", md5Hex(mSigned + Settings::get(Setting::CashSalt))); }
    SignedBody& addPackage() { return add("package", SysConfig::getInstance()->getPackageName()); }

    [[nodiscard]] std::string encoded() const { return base64Encode(writeJson(mMembers)); }

private:
    Tree mMembers;
    std::string mSigned;
};

std::string imeiOrAndroidId() {
    const std::string imei = SysConfig::getInstance()->getImei();
    return imei.empty() ? SysConfig::getInstance()->getAndroidId() : imei;
}

std::string onChosenServer(std::string_view path) {
    return Settings::url(Cash::domainType == 0 ? Setting::CashServer : Setting::SecondCashServer, path);
}

std::string sentPiece(float piece) {
    return significantToString(piece, std::numeric_limits<float>::max_digits10);
}

std::string signedPiece(float piece) {
    return piece == 0 ? "0" : fixedToString(piece, 1);
}

/// True for the first request of an installation, whatever becomes of it.
bool takeNewUserMark() {
    Preferences* preferences = Preferences::getInstance();
    if (preferences->getValue<std::string>(kAskedBeforeKey, "0") == "1") {
        return false;
    }
    preferences->setValue(kAskedBeforeKey, "1");
    preferences->save();
    return true;
}

} // namespace

void Cash::customerEvent(const std::string& eventId, const StringMap& parameters) {
    Tree params;
    for (const auto& [path, value] : parameters) {
        params.put(path, value);
    }
    SignedBody body(SysConfig::getInstance()->getImei());
    body.addSigned("eventId", eventId).addSignature().add("params", params);
    try {
        report(Settings::url(Setting::EventServer, "/v2/eventpostpoint"), body.encoded(), kEvent);
    } catch (const boost::property_tree::ptree_error&) {
        logCurrentException("A cash event"); // JSON has no way to say both "a" and "a.b".
    }
}

void Cash::customerEvent(const std::string& eventId, const std::string& value) {
    customerEvent(eventId, StringMap{{eventId, value}});
}

void Cash::reportBalance(int redBalance, int videoNums) {
    SignedBody body(imeiOrAndroidId());
    body.addSigned("redBalance", intToString(redBalance))
        .addSigned("videoNums", intToString(videoNums))
        .addSignature()
        .addPackage();
    report(onChosenServer("/diamondtotalpoint/v4"), body.encoded(), kBalance);
}

void Cash::getCashCfg() {
    SignedBody body(imeiOrAndroidId());
    body.addSigned("isNewUser", takeNewUserMark() ? "true" : "false").addSignature();
    report(onChosenServer("/redpackDraw/v1"), body.encoded(), kConfiguration);
}

void Cash::cashMoney(int type, const std::string& openid, const std::string& accessToken, int withdrawType,
                     float amount) {
    SignedBody body(imeiOrAndroidId());
    body.addSigned("openid", openid)
        .addSigned("accessToken", accessToken)
        .addSigned("amount", fixedToString(amount, 2))
        .addSignature()
        .add("type", intToString(type))
        .addPackage()
        .add("withdrawType", withdrawType == kAlipay ? "alipay" : "wechat");
    report(onChosenServer("/redpackwithdraw/v4"), body.encoded(), kWithdrawal);
}

void Cash::reportDiamond(int coins, float pieceA, float pieceB, int userTag, const CodeCallback& callback) {
    SignedBody body(imeiOrAndroidId());
    body.addSigned("coins", intToString(coins))
        .addSigned("pieceA", sentPiece(pieceA), signedPiece(pieceA))
        .addSigned("pieceB", sentPiece(pieceB), signedPiece(pieceB))
        .add("userTag", intToString(userTag))
        .addSignature()
        .addPackage();
    const auto complete = [this, callback](int code, const std::string& message, const Tree& reply) {
        try {
            parseCashConfig(reply);
        } catch (const boost::property_tree::ptree_error&) {
            code = code == 0 ? kNoCode : code; // Half-read records are no success.
        }
        if (callback) {
            callback(code, message);
        }
    };
    report(Settings::url(Setting::CashServer, "/diamondtotalpoint/v3"), body.encoded(), kDiamonds, complete);
}

} // namespace zuviru
