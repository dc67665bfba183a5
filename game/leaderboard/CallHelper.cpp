#include "game/leaderboard/CallHelper.h"

#include "game/leaderboard/Common.h"
#include "game/toolkit/DebugLog.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Http.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/core/jni/StaticMethod.h"

using std::to_string;
using zuviru::joinPairs;
using zuviru::Setting;
using zuviru::Settings;
using zuviru::SysConfig;
using zuviru::jni::callStatic;

namespace {

constexpr const char* kExtraClass = "com/google/extra/Extra";

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string get(Setting server, const std::string& path, Pairs query = {}) {
    std::string target = path;
    for (const auto& [key, value] : query)
        target.append(target == path ? "?" : "&").append(key).append("=").append(Common::escapeQueryValue(value));
    return zuviru::http::getSync(Settings::url(server, target)).body;
}

/// The identifiers that every request to the game-data server starts with, and then its own pairs.
std::string withDevice(Pairs own) {
    const SysConfig& device = *SysConfig::getInstance();
    return joinPairs({{"pid", device.getPrjId()},
                      {"lsn", device.getLsn()},
                      {"imsi", device.getImsi()},
                      {"chlid", device.getMmId()},
                      {"appid", device.getAppId()},
                      {"imei", device.getImei()}}) +
           '&' + joinPairs(own);
}

std::string element(std::string_view reply, const std::string& name) {
    return CallHelper::_getValue(reply, '<' + name + '>', "</" + name + '>');
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

const zuviru::MMChnl& channel() {
    return *zuviru::MMChnlManager::getInstance()->getMMChnl();
}

} // namespace

std::string CallHelper::_submitGameParam(const std::string& servlet, const std::string& parameters) {
    // The value stays out of the log: it can hold a name, a telephone number and an address.
    kz::LogText("Submit:" + Settings::url(Setting::GameDataServer, '/' + servlet));
    return get(Setting::GameDataServer, '/' + servlet + "?value=" + zuviru::base64Encode(parameters));
}

std::string CallHelper::_getValue(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start + opening.size());
    return holds(text, closing) ? std::string(text.substr(0, text.find(closing))) : std::string();
}

std::string CallHelper::submitGameBonus(int level, int score, int coins, int total, int listType) {
    const std::string parameters = withDevice({{"model", SysConfig::getInstance()->getModel()},
                                               {"topType", to_string(listType)},
                                               {"level", to_string(level)},
                                               {"score", to_string(score)},
                                               {"coins", to_string(coins)},
                                               {"total", to_string(total)}});
    return element(_submitGameParam("AlonePostServlet", parameters), "resultCode");
}

WXShareData CallHelper::submitWXShare(int level, int score) {
    const std::string reply =
        _submitGameParam("AloneShareServlet", withDevice({{"level", to_string(level)}, {"score", to_string(score)}}));
    return {element(reply, "resultCode"), element(reply, "resultMsg"), element(reply, "url"), element(reply, "title"),
            element(reply, "content")};
}

ExchangeData CallHelper::submitExchangeContact(const std::string& prizeName, const std::string& name,
                                               const std::string& telephone, const std::string& address) {
    const std::string reply = _submitGameParam(
        "exchange", withDevice({{"name", name}, {"tel", telephone}, {"address", address}, {"prizename", prizeName}}));
    return {element(reply, "resultCode"), element(reply, "resultMsg"), element(reply, "content"),
            element(reply, "state")};
}

std::string CallHelper::fetchUserName(const std::string& lsn) {
    constexpr int kAttempts = 3;
    std::string name;
    for (int attempt = 0; attempt < kAttempts && name.empty(); ++attempt)
        name = get(Setting::UserServiceServer, Settings::get(Setting::UserNameServlet), {{"lsn", lsn}});
    return name;
}

CallHelper::Presence CallHelper::isUserOnline(const std::string& jid) {
    const std::string reply = get(Setting::PresenceServer, "/plugins/presence/status", {{"jid", jid}, {"type", "xml"}});
    if (holds(reply, R"(type="unavailable")"))
        return Presence::Offline;
    const bool online = !holds(reply, R"(type="error")") && (holds(reply, "priority") || holds(reply, R"(id=")"));
    return online ? Presence::Online : Presence::Unknown;
}

int CallHelper::doUpdateCheck(const std::string& v, const std::string& p, const std::string& i, const std::string& m) {
    get(Setting::UserServiceServer, "/Updateapk", {{"v", v}, {"p", p}, {"i", i}, {"m", m}});
    return 0;
}

bool CallHelper::submitMessage(const std::string& user, const std::string& description) {
    return holds(get(Setting::UserServiceServer, "/Getuadvice", {{"u", user}, {"des", description}}), "ok");
}

std::string CallHelper::getBJTime() {
    return get(Setting::TimeServer, "/getTime");
}

void CallHelper::openUserAgreement() {
    callStatic(kExtraClass, "openUserAgreement");
}

void CallHelper::openRank() {
    if (const std::string bonus = channel().getBonus(); !bonus.empty())
        callStatic(kExtraClass, "openRank", bonus);
}

void CallHelper::openHeadlineDialog() {
    if (const std::string headline = channel().getHeadline(); !headline.empty())
        callStatic(kExtraClass, "openHeadlineDialog", headline);
}

void CallHelper::openActivityWeb(int first, int second, int third, int fourth) {
    if (const std::string activity = channel().getActivity(); !activity.empty())
        callStatic(kExtraClass, "openActivityWeb", activity, first, second, third, fourth);
}

void CallHelper::postLevelData(int first, int second, int third, int fourth) {
    if (!channel().getActivity().empty() || !channel().getBonus().empty())
        callStatic(kExtraClass, "postLevelData", first, second, third, fourth);
}
