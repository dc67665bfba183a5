// Fetching the configuration, with its waits and retries, and refreshing the user's sid.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Http.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/tj/QXTJ.h"

namespace zuviru::ad {
namespace {

using namespace std::chrono_literals;

/// How a fetch ended, as the platform and as the core number it.
struct Outcome {
    int platformCode;
    int coreResult;
};

constexpr Outcome kLoaded{0, kConfigLoaded};
constexpr Outcome kNoAddress{1, 6};
constexpr Outcome kDebugConfig{2, 7};
constexpr Outcome kAdsOff{3, 8};
constexpr Outcome kNotExpired{4, kConfigNotDue};
constexpr Outcome kBusy{5, kConfigBusy};
constexpr Outcome kNoNetwork{6, kConfigNoNetwork};
constexpr Outcome kRequestFailed{7, kConfigRequestFailed};
constexpr Outcome kUnreadable{8, kConfigUnreadable};

// What `updateADCfg` gives.
constexpr int kAnswered = 0;
constexpr int kNotAnswered = 1;

constexpr std::chrono::seconds kOfflineWait = 1min;
constexpr std::chrono::seconds kQuickRetryWait = 5s;
constexpr std::chrono::seconds kSlowRetryWait = 30min;
constexpr int kQuickRetries = 5;
constexpr int kFailuresBeforeFallback = 3;

constexpr const char* kShieldKey = "ad_debug_shield";

// Java hears of a refusal through the core first, and of a request's end through the ad layer first.

void reportRefusal(Outcome outcome) {
    ADLock::defer([outcome] { CoreManager::configLoadCallback(kAdConfig, outcome.coreResult); });
    manager().onConfigResult(outcome.platformCode);
}

void reportRequest(Outcome outcome) {
    manager().onConfigResult(outcome.platformCode);
    CoreManager::configLoadCallback(kAdConfig, outcome.coreResult);
}

void reportMilestone(QXTJ::Milestone milestone) {
    runOnMainThread([milestone] { QXTJ::getInstance()->sdkEvent(milestone); });
}

std::string networkName(int state) {
    constexpr const char* kNames[] = {"UNKNOWN", "MOBILE", "WIFI", "ETHERNET", "BLUETOOTH"};
    return kNames[state > 0 && state < std::ssize(kNames) ? state : 0];
}

std::string requestDocument(int shield, const std::string& md5) {
    const SysConfig& device = *SysConfig::getInstance();
    Tree document;
    document.put("appid", device.getAppId());
    document.put("pid", device.getPrjId());
    document.put("cha_id", device.getChannel());
    document.put("android_id", device.getAndroidId());
    document.put("lsn", device.getCLsn());
    document.put("imei", device.getImei());
    document.put("idfa", device.getIdfa());
    document.put("oaid", device.getOaid());
    document.put("uuid", device.getUuid());
    document.put("brand", device.getBrand());
    document.put("os", device.getOsName());
    document.put("os_version", device.getOsVersion());
    document.put("debug", intToString(shield));
    document.put("buy_id", device.getBuyChannel());
    document.put("buy_act", device.getBuyChannel2());
    document.put("isNewUser", Preferences::getInstance()->getValue<std::string>("isNewUser", "0"));
    document.put("sid", MMChnlManager::getInstance()->getSid());
    document.put("net", intToString(device.getNetState()));
    document.put("deviceType", device.getDeviceType());
    document.put("appextra", device.getAppExtra());
    document.put("is_vp", intToString(device.isVp()));
    if (!md5.empty()) {
        document.put("md5", md5);
    }
    document.put("netState", networkName(device.getNetState()));
    return writeJson(document);
}

std::string sidIn(const std::string& reply) {
    try {
        return valueOrEmpty(jsonToMap(reply), "sid");
    } catch (const boost::property_tree::ptree_error&) {
        return {};
    }
}

} // namespace

void ADManagerImpl::startLoadAD() {
    logPrintTag(kLogTag, "startLoadAD");
    setApiGet(locked([this] { return m_apiGet; }));
}

void ADManagerImpl::onMMChnlChanged(MMChnl* channel) {
    if (!dynamic_cast<MMChnlNet*>(channel)) {
        return;
    }
    if (channel->isUserRevealData()) {
        initDDCfg();
    } else if (const auto url = channel->getValue("adconfigUrl")) {
        setApiGet(*url);
    }
}

void ADManagerImpl::setApiGet(const std::string& url) {
    const ADLock lock;
    logPrintTag(kLogTag, "setApiGet  ---  m_netUpdateTask = %d", m_netUpdateTask);
    const auto refuse = [](const char* reason, Outcome outcome) {
        logPrintTag(kLogTag, "%s", reason);
        reportRefusal(outcome);
    };
    if (url.empty()) {
        return refuse("setApiGet m_apiGet is empty ", kNoAddress);
    }
    if (m_debug == 1) {
        return refuse("setApiGet    debug is true,use local config ", kDebugConfig);
    }
    m_apiGet = url;
    if (!CoreManager::getADFlag()) {
        return refuse("setApiGet    adflag limited ", kAdsOff);
    }
    if (m_expiresTime > Timekeeper::current().epochSeconds()) {
        return refuse("setApiGet  current time is bellow expires time ", kNotExpired);
    }
    if (m_netUpdateTask) {
        return refuse("setApiGet   m_netUpdateTask  task is runing ", kBusy);
    }
    logPrintTag(kLogTag, "setApiGet  updateCfg start ");
    m_netUpdateTask = true;
    startUpdateADCfg();
}

void ADManagerImpl::startUpdateADCfg() {
    logPrintTag(kLogTag, "startUpdateADCfg ");
    Timekeeper::current().after(0s, [this] { runUpdatePass(0); });
}

void ADManagerImpl::runUpdatePass(int failures) {
    const std::chrono::seconds wait = tryUpdate(failures);
    logPrintTag(kLogTag, "startUpdateADCfg   sleep_time --  %ld", wait.count());
    if (wait > 0s) {
        Timekeeper::current().after(wait, [this, failures] { runUpdatePass(failures); });
        return;
    }
    const ADLock lock;
    m_netUpdateTask = false;
    logPrintTag(kLogTag, "startUpdateADCfg   m_netUpdateTask --  %d", m_netUpdateTask);
}

/// One attempt. Gives the wait before the next one, or no time when there is to be none.
std::chrono::seconds ADManagerImpl::tryUpdate(int& failures) {
    if (SysConfig::getInstance()->getNetState() == SysConfig::kNoNetwork) {
        if (!givesUpOnFailure()) {
            return kOfflineWait;
        }
        reportRefusal(kNoNetwork);
        return 0s;
    }
    std::chrono::seconds wait = 0s;
    if (forceUpdateADCfg() != kAnswered) {
        wait = failures < kQuickRetries ? kQuickRetryWait : givesUpOnFailure() ? 0s : kSlowRetryWait;
        reportRequest(kRequestFailed);
        ++failures;
    }
    if (failures == kFailuresBeforeFallback) {
        initDDCfg();
    }
    return wait;
}

bool ADManagerImpl::givesUpOnFailure() const {
    return locked([this] { return m_adConfigCurrent && m_adConfigCurrent->update == 0; });
}

std::string ADManagerImpl::requestQuery(const char* logPrefix) {
    const std::string md5 = locked([this] { return m_adConfigCurrent ? m_adConfigCurrent->md5 : ""; });
    const std::string document = requestDocument(getShield(), md5);
    const std::string value = base64Encode(document);
    logPrintTag(kLogTag, "%s  json_data %s", logPrefix, document.c_str());
    logPrintTag(kLogTag, "%s  data %s", logPrefix, value.c_str());
    // The service reads the Base64 as it stands, with nothing escaped.
    return "?value=" + value;
}

int ADManagerImpl::updateADCfg(std::string& text) {
    const auto [url, isFirst] = locked([this] { return std::pair(m_apiGet, !m_adConfigSaved); });
    if (url.empty()) {
        logPrintTag(kLogTag, "updateADCfg  apiget is  null ");
        return kNotAnswered;
    }
    const std::lock_guard oneAtATime(m_requestMutex);
    const std::string query = requestQuery("ADConfig");
    reportMilestone(isFirst ? QXTJ::kFirstAdConfigRequested : QXTJ::kAdConfigRequested);
    http::response reply = http::postSync(url + query, "");
    if (reply.status != http::kOk) {
        return kNotAnswered;
    }
    text = std::move(reply.body);
    reportMilestone(isFirst ? QXTJ::kFirstAdConfigAnswered : QXTJ::kAdConfigAnswered);
    return kAnswered;
}

int ADManagerImpl::forceUpdateADCfg() {
    std::string text;
    const int result = updateADCfg(text);
    logPrintTag(kLogTag, "ADConfig Net %s", maskAppKeys(text).c_str());
    if (result == kAnswered) {
        acceptReply(text);
    }
    return result;
}

void ADManagerImpl::acceptReply(const std::string& text) {
    const bool hasSaved = locked([this] { return m_adConfigSaved != nullptr; });
    const auto config = ADConfig::create(text, true, !hasSaved);
    {
        const ADLock lock;
        m_adConfigNet = config;
        if (config) {
            m_expiresTime = Timekeeper::current().epochSeconds() + config->expires;
        }
    }
    const bool hasIdentity = contains(text, "md5");
    if (config) {
        if (hasIdentity) {
            runOnMainThread([this, config] { saveAndApply(config); });
        }
    } else if (hasSaved && hasIdentity) {
        // An identity and nothing else confirms the saved configuration.
        logPrintTag(kLogTag, "ADConfig use saved ");
        reportRequest(kLoaded);
    } else {
        reportRequest(kUnreadable);
    }
}

void ADManagerImpl::saveAndApply(const std::shared_ptr<ADConfig>& config) {
    logPrintTag(kLogTag, "ADConfig Net saved");
    Preferences::getInstance()->setValue(kSavedConfigKey, config->rawText);
    savePreferences();
    applyConfig(config, ShownAds::Keep);
    reportRequest(kLoaded);
}

void ADManagerImpl::forceUpdateInThread() {
    Timekeeper::current().after(0s, [this] { forceUpdateADCfg(); });
}

void ADManagerImpl::initDDCfg() {
    if (locked([this] { return m_adConfigChosen != nullptr; })) {
        return;
    }
    const std::string key = "adcfg" + Settings::url(Setting::ConfigurationServer, "/getXmlByAdconfig");
    const std::string text = SysConfig::getInstance()->getDdCfg(key, Settings::get(Setting::AdFallbackTag));
    const auto config = ADConfig::create(text, false, false);
    loadAdConfig(config);
    if (config) {
        CoreManager::configLoadCallback(kAdConfig, kConfigLoaded);
    }
}

void ADManagerImpl::updateUser() {
    logPrintTag(kLogTag, "updateUser  ");
    Timekeeper::current().after(0s, [this] { refreshUser(); });
}

void ADManagerImpl::refreshUser() {
    const std::string path = "/v1/getExtendUserSid" + requestQuery("updateUser");
    const http::response reply = http::postSync(Settings::url(Setting::ConfigurationServer, path), "");
    if (reply.status != http::kOk) {
        return;
    }
    logPrintTag(kLogTag, "updateUser  val %s", reply.body.c_str());
    MMChnlManager& channels = *MMChnlManager::getInstance();
    if (const std::string sid = sidIn(reply.body); !sid.empty() && sid != channels.getSid()) {
        channels.setSid(sid.c_str());
        forceUpdateInThread();
    }
}

int ADManagerImpl::getShield() {
    if (const auto stored = Preferences::getInstance()->getValue<std::string>(kShieldKey, ""); !stored.empty()) {
        m_shield = stringToValue<int>(stored);
    }
    return m_shield;
}

void ADManagerImpl::setShield(int shield) {
    m_shield = shield;
    StoredNumber(kShieldKey).set(shield);
    savePreferences();
}

} // namespace zuviru::ad
