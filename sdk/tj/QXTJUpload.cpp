// Uploads to the statistics server, and the resending of stored batches.

#include "sdk/core/FileUtils.h"
#include "sdk/core/Http.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/Time.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/tj/QXTJ.h"

#include <algorithm>
#include <chrono>

namespace zuviru {
namespace {

constexpr std::size_t kLargestUpload = std::size_t{100} * 1024;
constexpr std::chrono::milliseconds kStoredFileLife = std::chrono::hours(25);
constexpr int kGetTries = 5;

// The count of failed connections doubles as the count of uploads to skip. At the threshold one upload is skipped.
// A failure that arrives there starts the long pause, which counts down to its end and then forgets everything.
constexpr int kBackOffThreshold = 2;
constexpr int kLongPauseStart = 10;
constexpr int kLongPauseEnd = 3;

bool isOffline() {
    return SysConfig::getInstance()->getNetState() == SysConfig::kNoNetwork;
}

void complete(const QXTJ::Completion& completion, int result) {
    if (completion) {
        completion(result);
    }
}

} // namespace

std::string QXTJ::getReportUrl() {
    const std::string url = MMChnlManager::getInstance()->getMMChnl()->getApiResp();
    return url.empty() ? Settings::url(Setting::StatisticsServer, "/v4/pushads") : url;
}

void QXTJ::postReport(std::string url, std::string text, Completion completion) {
    if (isOffline() || takeSkippedTurn()) {
        complete(completion, kNotDelivered);
        return;
    }
    stripSpacesAndNewlines(text);
    if (text.size() > kLargestUpload) {
        complete(completion, kDelivered);
        return;
    }
    ThreadPool::getInstance()->addTask([this, url = std::move(url), text = std::move(text),
                                        completion = std::move(completion)] { complete(completion, send(url, text)); });
}

bool QXTJ::takeSkippedTurn() {
    const std::lock_guard lock(mMutex);
    if (mFailedConnections < kBackOffThreshold) {
        return false;
    }
    mFailedConnections = mFailedConnections == kLongPauseEnd ? 0 : mFailedConnections - 1;
    return true;
}

int QXTJ::send(const std::string& url, const std::string& text) {
    const http::response reply = http::postSync(url, text, {.header = "content-type:application/octet-stream"});
    const std::lock_guard lock(mMutex);
    if (reply.status != http::kOk) {
        logPrintTag(kLogTag, " postReport  connect fail  url = %s   status = %d status_message = %s ", url.c_str(),
                    reply.status, reply.messages.front().c_str());
        mFailedConnections = mFailedConnections == kBackOffThreshold ? kLongPauseStart : mFailedConnections + 1;
        return kNotDelivered;
    }
    logPrintTag(kLogTag, " postReport connect success   body = %s ,data = %s", reply.body.c_str(), text.c_str());
    mFailedConnections = 0;
    const bool delivered = reply.body.find(R"("errCode":"200")") != std::string::npos;
    logPrintTag(kLogTag, delivered ? " postReport report success" : " postReport report fail ");
    return delivered ? kDelivered : kNotDelivered;
}

void QXTJ::getReport(std::string url, Completion completion) {
    if (isOffline()) {
        complete(completion, kNotDelivered);
        return;
    }
    ThreadPool::getInstance()->addTask([url = std::move(url), completion = std::move(completion)] {
        bool answered = false;
        for (int tries = 0; tries < kGetTries && !answered; ++tries) {
            answered = http::getSync(url).status == http::kOk;
        }
        complete(completion, answered ? kDelivered : kNotDelivered);
    });
}

void QXTJ::reportPrevs() {
    const FileUtils& files = *FileUtils::getInstance();
    const std::int64_t now = millisecondsSince1970();
    const std::lock_guard lock(mMutex);
    mReports.fileName = int64ToString(now) + kFileExtension;
    mFailures.fileName = "fail_" + mReports.fileName;
    mFolder = files.getWritablePath() + "qxtj/";
    files.createDirectory(mFolder);

    // Names are compared as texts, so those that start with a word never grow too old.
    const std::string oldestKept = int64ToString(std::max<std::int64_t>(now - kStoredFileLife.count(), 0));
    for (const std::string& path : files.listFiles(mFolder)) {
        if (files.getFileExtension(path) != kFileExtension) {
            continue;
        }
        if (path.substr(mFolder.size()) < oldestKept) {
            files.removeFile(path);
            logPrintTag(kLogTag, " reportPrevs  remove only!  name_24_cache");
        } else {
            resend(path);
        }
    }
}

void QXTJ::resend(const std::string& path) {
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        return;
    }
    stripSpacesAndNewlines(text);
    if (text.size() > kLargestUpload || text.find(R"("events":"")") != std::string::npos) {
        FileUtils::getInstance()->removeFile(path);
        logPrintTag(kLogTag, " reportPrevs file  =  %s   data = %s, event size is 0,  remove only!", path.c_str(),
                    text.c_str());
        return;
    }
    logPrintTag(kLogTag, " reportPrevs file  =  %s   data = %s ", path.c_str(), text.c_str());
    postReport(getReportUrl(), text, [path](int result) {
        if (result == kDelivered) {
            FileUtils::getInstance()->removeFile(path);
        }
    });
}

} // namespace zuviru
