// What the reporter sends at once: milestones, ad statuses and strategy steps.

#include "sdk/tj/QXTJ.h"

#include "sdk/core/Log.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/tj/TrackManager.h"

#include <span>

namespace zuviru {
namespace {

struct MilestoneNames {
    const char* always;
    const char* onFirstFetch = nullptr;
};

/// By code.
constexpr MilestoneNames kMilestones[] = {
    {"sdk_ad_cfg_req_old"},
    {"sdk_ad_cfg_resp_old"},
    {"sdk_ad_cfg_req_old", "sdk_ad_cfg_req_new"},
    {"sdk_ad_cfg_resp_old", "sdk_ad_cfg_resp_new"},
    {"sdk_ad_cfg_parse_succ_old"},
    {"sdk_ad_cfg_parse_succ_old", "sdk_ad_cfg_parse_succ_new"},
    {"sdk_core_init"},
    {"sdk_mmc_req"},
    {"sdk_mmc_resp"},
    {"sdk_mmc_resp_fail"},
    {"sdk_mmc_parse_succ"},
};

/// A word that gives away an ad type. The first one found in a name decides.
struct TypeWord {
    const char* word;
    const char* type;
};

constexpr TypeWord kWordsOfStatuses[] = {
    {"plaque", "plaque"}, {"Plaque", "plaque"}, {"minivideo", "minivideo"}, {"miniVideo", "minivideo"},
    {"icon", "icon"},     {"Icon", "icon"},     {"video", "video"},         {"Video", "video"},
    {"splash", "splash"}, {"Splash", "splash"}, {"banner", "banner"},       {"Banner", "banner"},
};

// Fewer capitals than above, so "natVideo" is a video there and a "msg" here.
constexpr TypeWord kWordsOfStrategies[] = {
    {"plaque", "plaque"}, {"minivideo", "minivideo"}, {"miniVideo", "minivideo"}, {"icon", "icon"},
    {"Icon", "icon"},     {"video", "video"},         {"splash", "splash"},       {"banner", "banner"},
};

std::string adTypeOf(const std::string& name, std::span<const TypeWord> words) {
    for (const auto& [word, type] : words) {
        if (name.find(word) != std::string::npos) {
            return type;
        }
    }
    return "msg";
}

// Java numbers the statuses of its reports in its own way: they are not those of an ad cache.
constexpr int kReportedLoadFailure = 4;
constexpr int kFirstOfflineStatus = 3;

struct TrackedStatus {
    int status;
    const char* event;
    const char* trackedName;
};

constexpr TrackedStatus kTrackedStatuses[] = {
    {7, "show", track::kAdShown},           {8, "clicked", track::kAdClicked},
    {6, "selfShow", track::kAdSelfShown},   {kReportedLoadFailure, "reportFail", track::kAdLoadFailed},
    {5, "reportSuccess", track::kAdLoaded}, {0, "report", track::kAdLoad},
};

std::string trackedNameOf(int status, const std::string& event) {
    for (const TrackedStatus& row : kTrackedStatuses) {
        if (row.status == status || row.event == event) {
            return row.trackedName;
        }
    }
    return event;
}

/// Without a network, loads and their failures say nothing about the ads.
bool needsNetwork(int status, const std::string& event) {
    return status == kReportedLoadFailure || status < kFirstOfflineStatus || event == "report_ad_fail";
}

std::string typeNameIn(const EventAttributes& report) {
    for (const char* key : {"strategyType", "open_type", "ad_type"}) {
        if (std::string name = valueOrEmpty(report, key); !name.empty()) {
            return name;
        }
    }
    return {};
}

} // namespace

void QXTJ::init() {
    const std::lock_guard lock(mMutex);
    mFailedConnections = 0;
    mStarted = false;
    for (Batches* batches : {&mReports, &mFailures}) {
        batches->inFlight = false;
        batches->fileName.clear();
    }
    mFolder.clear();
    mUserLabel = "all";
    mNewUser = true;
}

void QXTJ::sdkEvent(int code) {
    if (code < 0 || code >= std::ssize(kMilestones)) {
        return;
    }
    event(kMilestones[code].always);
    if (const char* name = kMilestones[code].onFirstFetch) {
        event(name);
    }
}

void QXTJ::setUserLabel(const std::string& label) {
    const std::lock_guard lock(mMutex);
    mUserLabel = label;
    putInHeaders("userLabel", mUserLabel);
}

void QXTJ::setNewUser(bool isNew) {
    const std::lock_guard lock(mMutex);
    mNewUser = isNew;
    putInHeaders("isNewUser", mNewUser ? "1" : "0");
}

void QXTJ::adStatusReport(EventAttributes report) {
    const int status = stringToValue<int>(valueOrEmpty(report, "ad_status"));
    const std::string eventName = valueOrEmpty(report, "event_name");
    if (needsNetwork(status, eventName) && SysConfig::getInstance()->getNetState() == SysConfig::kNoNetwork) {
        logPrintTag(kLogTag, " adStatusReport unordered_map  error  or  net is null");
        return;
    }
    if (const auto position = report.find("ad_pos"); position != report.end() && position->second.empty()) {
        position->second = "default";
    }
    report.emplace("sid", MMChnlManager::getInstance()->getSid());
    report.insert_or_assign("ad_type", adTypeOf(typeNameIn(report), kWordsOfStatuses));
    if (const std::string name = trackedNameOf(status, eventName); !name.empty()) {
        track::TrackManager::event(name, report);
    }
}

void QXTJ::strategyReport(const std::string& strategy, int step, const std::string& error) {
    const std::string type = adTypeOf(strategy, kWordsOfStrategies);
    if (type == "banner") {
        return;
    }
    if (step == kStrategyLoad) {
        track::TrackManager::strategyLoad(strategy, type);
    } else if (step == kStrategyLoaded) {
        track::TrackManager::strategyLoaded(strategy, type);
    } else if (step == kStrategyLoadFail) {
        track::TrackManager::strategyLoadFail(strategy, type, error);
    }
}

} // namespace zuviru
