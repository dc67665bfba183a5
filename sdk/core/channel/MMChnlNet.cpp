#include "sdk/core/channel/MMChnlNet.h"

#include "sdk/core/CoreHooks.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Http.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/PlayTime.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/Time.h"

namespace zuviru {
namespace {

constexpr const char* kLogTag = "MMChannelLog";
constexpr const char* kPath = "/MmChnl/v27";

constexpr const char* kCacheKey = "MMChnl";
constexpr const char* kNextFetchKey = "mmc_c_nextTime";
constexpr const char* kFirstFetchDoneKey = "zuviru_isNewUser";

/// The members of a JSON object; none when the text is anything else.
StringMap readValues(const std::string& json) {
    try {
        return trimmed(json).starts_with('{') ? jsonToMap(json) : StringMap();
    } catch (const boost::property_tree::ptree_error&) {
        return {};
    }
}

std::optional<std::string> encrypted(const std::string& text) {
    return aesEncrypt(text, Settings::get(Setting::ConfigurationKey), Settings::get(Setting::ConfigurationIv));
}

/// Empty when the reply does not decrypt.
std::string decrypted(const std::string& reply) {
    return aesDecrypt(base64Decode(reply).value_or(""), Settings::get(Setting::ConfigurationKey),
                      Settings::get(Setting::ConfigurationIv))
        .value_or("");
}

std::string describeApp() {
    SysConfig* facts = SysConfig::getInstance();
    return joinPairs({{"pid", facts->getPrjId()},
                      {"appid", facts->getAppId()},
                      {"lsn", facts->getLsn()},
                      {"cha_id", facts->getChannel()},
                      {"package", facts->getPackageName()},
                      {"version", facts->getAppVersion()},
                      {"isNewUser", facts->isNewUser() ? "true" : "false"}});
}

/// The cash servers hear once, for each installation, what the channel said about red packets.
void reportFirstFetch(const std::string& cashValue) {
    Preferences* preferences = Preferences::getInstance();
    if (preferences->getValue<std::string>(kFirstFetchDoneKey, "0") != "1") {
        preferences->setValue(kFirstFetchDoneKey, "1");
        preferences->save();
        CoreHooks::current().postCashEvent("cashRetValue", cashValue);
    }
}

void report(ConfigResult result) {
    logPrintTag(kLogTag, "channel configuration result = %d", result);
    CoreManager::configLoadCallback(kChannelConfig, result);
}

} // namespace

MMChnlNet::MMChnlNet(std::function<void()> onChanged) : mOnChanged(std::move(onChanged)) {}

void MMChnlNet::loadCached() {
    assign(readValues(Preferences::getInstance()->getValue<std::string>(kCacheKey, "")));
}

void MMChnlNet::update() {
    if (hasData() && secondsSince1970() < Preferences::getInstance()->getValue<std::int64_t>(kNextFetchKey, 0)) {
        report(kConfigNotDue);
    } else {
        fourceUpdate();
    }
}

void MMChnlNet::fourceUpdate() {
    if (SysConfig::getInstance()->getNetState() == SysConfig::kNoNetwork) {
        report(kConfigNoNetwork);
    } else if (mFetching.exchange(true)) {
        report(kConfigBusy);
    } else {
        ThreadPool::getInstance()->addTask([this] {
            const ConfigResult result = fetch();
            if (!hasData()) {
                takeFallback();
            }
            mFetching = false;
            report(result);
        });
    }
}

std::string MMChnlNet::buildRequestUrl() const {
    if (const std::string seconds = PlayTime::savedSeconds(); !seconds.empty() && seconds != "0") {
        CoreHooks::current().postCashEvent("sdk_online_times", seconds);
    }
    const std::optional<std::string> value = encrypted(describeApp());
    return value ? Settings::url(Setting::ConfigurationServer, kPath + ("?value=" + base64Encode(*value))) : "";
}

ConfigResult MMChnlNet::fetch() {
    const CoreHooks hooks = CoreHooks::current();
    const std::string url = buildRequestUrl();
    hooks.reportMilestone(CoreMilestone::ChannelRequested);
    const http::response reply = http::getSync(url);
    if (reply.status != http::kOk) {
        hooks.reportMilestone(CoreMilestone::ChannelFailed);
        return kConfigRequestFailed;
    }
    hooks.reportMilestone(CoreMilestone::ChannelAnswered);

    const std::string json = decrypted(reply.body);
    StringMap values = readValues(json);
    if (values.empty()) {
        return kConfigUnreadable;
    }
    hooks.reportMilestone(CoreMilestone::ChannelParsed);
    accept(json, std::move(values));
    return kConfigLoaded;
}

void MMChnlNet::accept(const std::string& json, StringMap values) {
    assign(std::move(values));

    Preferences* preferences = Preferences::getInstance();
    preferences->setValue(kCacheKey, json);
    preferences->setValue(kNextFetchKey, secondsSince1970() + stringToValue<int>(getText("nextTime")));
    preferences->save();

    runOnMainThread([cashValue = getValue("cash").value_or("2")] { reportFirstFetch(cashValue); });
    mOnChanged();
}

void MMChnlNet::takeFallback() {
    StringMap values = readValues(SysConfig::getInstance()->getDdCfg(Settings::url(Setting::ConfigurationServer, kPath),
                                                                     Settings::get(Setting::AdFallbackTag)));
    if (!values.empty()) {
        assign(std::move(values), /*fromFallback=*/true);
        mOnChanged();
    }
}

} // namespace zuviru
