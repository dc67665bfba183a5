// The batches of ad events, and the files that mirror them.

#include "sdk/core/FileUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Time.h"
#include "sdk/tj/QXTJ.h"

#include <algorithm>

namespace zuviru {
namespace {

constexpr const char* kEvents = "events";
constexpr std::size_t kRecordsPerUpload = 6;
constexpr int kFailuresPerUpload = 10;
constexpr int kCountingWindowSeconds = 55 * 60;

/// The batch's records; it gets an empty array when it has none.
Tree& recordsOf(Tree& batch) {
    const auto records = batch.get_child_optional(kEvents);
    return records ? *records : batch.put_child(kEvents, {});
}

std::size_t recordCount(const Tree& batch) {
    const Tree* records = findMember(batch, kEvents);
    return records ? records->size() : 0;
}

void copyMembers(const EventAttributes& report, Tree& entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        entry.put(key, valueOrEmpty(report, key));
    }
}

Tree eventRecord(const EventAttributes& report) {
    Tree entry;
    copyMembers(report, entry, {"event_name", "sid", "ad_sid", "ad_pos", "ad_type", "open_type", "subStyle"});
    for (const char* key : {"param", "sdk_param", "ecpm"}) {
        if (const std::string value = valueOrEmpty(report, key); !value.empty()) {
            entry.put(key, value);
        }
    }
    entry.put("timeStamp", int64ToString(millisecondsSince1970()));
    return entry;
}

Tree failureRecord(const EventAttributes& report, bool withOpenType) {
    Tree entry;
    entry.put("event_name", "reportError");
    copyMembers(report, entry, {"sid", "ad_sid", "ad_pos", "ad_type"});
    if (withOpenType) {
        copyMembers(report, entry, {"open_type"});
    }
    entry.put("num", "1");
    return entry;
}

/// Raises the count of that ad source's record and moves it to the end. Gives the new count; 0 without a record.
int raiseCount(Tree& records, const std::string& adSid) {
    const auto match = std::find_if(records.begin(), records.end(), [&](const auto& element) {
        const Tree* sid = findMember(element.second, "ad_sid");
        return sid && sid->data() == adSid && findMember(element.second, "num");
    });
    if (match == records.end()) {
        return 0;
    }
    Tree entry = match->second;
    const int count = stringToValue<int>(entry.get<std::string>("num")) + 1;
    entry.put("num", intToString(count));
    records.erase(match);
    records.push_back({"", entry});
    return count;
}

} // namespace

bool QXTJ::isLastFiveMinutes() {
    return secondsIntoHour() > kCountingWindowSeconds;
}

void QXTJ::adReport(const EventAttributes& report) {
    const std::lock_guard lock(mMutex);
    if (!std::exchange(mStarted, true)) {
        initHeaders();
        reportPrevs();
    }
    const std::string name = valueOrEmpty(report, "event_name");
    logPrintTag(kLogTag, " adStatusReport event_name  =  %s   ad_type = %s  adPositionName = %s isFailReporting = %d",
                name.c_str(), valueOrEmpty(report, "ad_type").c_str(), valueOrEmpty(report, "ad_pos").c_str(),
                mFailures.inFlight);
    if (name == "reportFail") {
        if (!isLastFiveMinutes()) {
            countLoadFailure(report);
            return;
        }
        if (recordCount(mFailures.main) > 0) {
            adReportLoadFail();
        }
    }
    record(eventRecord(report));
}

void QXTJ::record(const Tree& entry) {
    Tree& batch = mReports.inFlight ? mReports.overflow : mReports.main;
    recordsOf(batch).push_back({"", entry});
    spillIfFull(batch);
    if (mReports.inFlight) {
        saveReport(true);
    } else {
        adReportTemp(false);
    }
}

void QXTJ::countLoadFailure(const EventAttributes& report) {
    const bool overflow = mFailures.inFlight;
    Tree& records = recordsOf(overflow ? mFailures.overflow : mFailures.main);
    const int count = raiseCount(records, valueOrEmpty(report, "ad_sid"));
    if (count == 0) {
        records.push_back({"", failureRecord(report, !overflow)});
    }
    saveFailReport(overflow);
    if (overflow) {
        return;
    }
    logPrintTag(kLogTag, " temp_eventArray  end  size =  %zu   tempFlag = %d", records.size(), count != 0);
    if (count >= kFailuresPerUpload) {
        adReportLoadFail();
    }
}

void QXTJ::adReportTemp(bool force) {
    const std::lock_guard lock(mMutex);
    if (mReports.inFlight) {
        return;
    }
    mergeOverflow(mReports);
    saveReport(false);
    const std::size_t count = recordCount(mReports.main);
    logPrintTag(kLogTag, " adReportTemp eventArray  size =  %zu  ", count);
    if (force || count >= kRecordsPerUpload) {
        upload(mReports, [this](int result) { onReportCompleted(result); });
    }
}

void QXTJ::onReportCompleted(int result) {
    const std::lock_guard lock(mMutex);
    mReports.inFlight = false;
    if (result == kDelivered) {
        onReportSent();
        adReportTemp(false);
    } else if (checkSubDate(mReports.main)) {
        mReports.main.erase(kEvents);
        saveReport(false);
    }
}

void QXTJ::adReportLoadFail() {
    const std::lock_guard lock(mMutex);
    if (mFailures.inFlight) {
        return;
    }
    upload(mFailures, [this](int result) {
        const std::lock_guard completionLock(mMutex);
        if (result == kDelivered) {
            onFailReportSent();
        }
        mFailures.inFlight = false;
    });
}

void QXTJ::upload(Batches& batches, Completion completion) {
    batches.inFlight = true;
    postReport(getReportUrl(), writeJson(batches.main), std::move(completion));
}

void QXTJ::onReportSent() {
    discardSent(mReports);
}

void QXTJ::onFailReportSent() {
    const std::lock_guard lock(mMutex);
    discardSent(mFailures);
    mergeFailOverflow();
    saveFailReport(false);
}

void QXTJ::discardSent(Batches& batches) {
    const std::lock_guard lock(mMutex);
    batches.main.erase(kEvents);
    FileUtils::getInstance()->removeFile(pathOf(batches, false));
}

void QXTJ::mergeFailOverflow() {
    mergeOverflow(mFailures);
}

void QXTJ::mergeOverflow(Batches& batches) {
    const std::lock_guard lock(mMutex);
    Tree& records = recordsOf(batches.main);
    if (const Tree* waiting = findMember(batches.overflow, kEvents)) {
        records.insert(records.end(), waiting->begin(), waiting->end());
        batches.overflow.erase(kEvents);
    }
    FileUtils::getInstance()->removeFile(pathOf(batches, true));
}

void QXTJ::spillIfFull(Tree& batch) {
    if (checkSubDate(batch)) {
        batch.erase(kEvents);
    }
}

bool QXTJ::checkSubDate(const Tree& batch) {
    const Tree* records = findMember(batch, kEvents);
    if (!records) {
        return false;
    }
    logPrintTag(kLogTag, " checkSubDate  events.size = %zu   MAX_EVENT_NUMS = %zu ", records->size(), MAX_EVENT_NUMS);
    if (records->size() < MAX_EVENT_NUMS) {
        return false;
    }
    writeSubFile(batch);
    return true;
}

void QXTJ::writeSubFile(const Tree& batch) {
    const std::lock_guard lock(mMutex);
    const FileUtils& files = *FileUtils::getInstance();
    // A name that is taken, also by the running batch between two of its saves, gives way to the next millisecond.
    for (std::int64_t time = millisecondsSince1970();; ++time) {
        const std::string name = int64ToString(time) + kFileExtension;
        if (name != mReports.fileName && !files.isFileExist(mFolder + name)) {
            files.writeStringToFile(writeJson(batch), mFolder + name);
            return;
        }
    }
}

void QXTJ::saveReport(bool overflow) {
    save(mReports, overflow);
}

void QXTJ::saveFailReport(bool overflow) {
    save(mFailures, overflow);
}

void QXTJ::save(const Batches& batches, bool overflow) {
    const std::lock_guard lock(mMutex);
    FileUtils::getInstance()->writeStringToFile(writeJson(overflow ? batches.overflow : batches.main),
                                                pathOf(batches, overflow));
}

std::string QXTJ::pathOf(const Batches& batches, bool overflow) const {
    return mFolder + (overflow ? "temp" : "") + batches.fileName;
}

std::array<Tree*, 4> QXTJ::allBatches() {
    return {&mReports.main, &mReports.overflow, &mFailures.main, &mFailures.overflow};
}

void QXTJ::putInHeaders(const std::string& key, const std::string& value) {
    for (Tree* batch : allBatches()) {
        batch->put(key, value);
    }
}

void QXTJ::initHeaders() {
    const std::lock_guard lock(mMutex);
    if (findMember(mReports.main, "lsn")) {
        return;
    }
    for (Tree* batch : allBatches()) {
        fillHeader(*batch);
    }
}

void QXTJ::fillHeader(Tree& batch) {
    const SysConfig& device = *SysConfig::getInstance();
    const std::lock_guard lock(mMutex);
    batch.put("appid", device.getAppId());
    batch.put("pid", device.getPrjId());
    batch.put("ver", device.getAppVersion());
    batch.put("lsn", device.getLsn());
    batch.put("channel", device.getChannel());
    batch.put("imei", device.getImei());
    batch.put("idfa", device.getIdfa());
    batch.put("oaid", device.getOaid());
    batch.put("android_id", device.getAndroidId());
    batch.put("buy_id", device.getBuyChannel());
    batch.put("buy_act", device.getBuyChannel2());
    batch.put("sub_channel", device.getSubChannel());
    batch.put("userLabel", mUserLabel);
    batch.put_child(kEvents, {});
}

} // namespace zuviru
