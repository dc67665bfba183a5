#pragma once

#include "sdk/core/Json.h"
#include "sdk/tj/EventAttributes.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>

namespace zuviru {

/// The SDK's own statistics reporter. Safe from any thread.
///
/// Milestones and ad statuses go to Java at once. Beside that it can collect ad events in batches, which are mirrored
/// in files and uploaded to the statistics server; the first `adReport` starts that.
class QXTJ {
public:
    /// The codes of `sdkEvent`. Those from 6 on are the core's `CoreMilestone`s.
    enum Milestone : int {
        kAdConfigRequested = 0,
        kAdConfigAnswered = 1,
        kFirstAdConfigRequested = 2,
        kFirstAdConfigAnswered = 3,
        kAdConfigParsed = 4,
        kFirstAdConfigParsed = 5,
    };

    /// The codes of `strategyReport`.
    enum StrategyStep : int { kStrategyLoad = 20, kStrategyLoaded = 21, kStrategyLoadFail = 22 };

    /// Receives `kDelivered` or `kNotDelivered`, on a pool thread or before the call returns. May be empty.
    using Completion = std::function<void(int)>;
    static constexpr int kNotDelivered = 0;
    static constexpr int kDelivered = 1;

    static constexpr const char* kLogTag = "QXTJ";
    /// A batch of this many records is moved to a file of its own.
    static constexpr std::size_t MAX_EVENT_NUMS = 60;

    static QXTJ* getInstance();
    virtual ~QXTJ() = default;

    /// Resets everything but the batches.
    virtual void init();
    virtual void event(const std::string& /*name*/) {}
    virtual void sdkEvent(int code);
    void onActive() {}

    void setUserLabel(const std::string& label);
    void setNewUser(bool isNew);

    /// Completes what Java says about an ad, and tracks it as one event.
    void adStatusReport(EventAttributes report);
    void strategyReport(const std::string& strategy, int step, const std::string& error);

    // The batches.

    /// Records an ad event. For most of each hour, load failures are only counted.
    void adReport(const EventAttributes& report);
    /// Takes in the overflow and saves; uploads when there are enough records, or when forced.
    void adReportTemp(bool force);
    /// Uploads the counted failures.
    void adReportLoadFail();
    /// Writes a full batch to a file of its own, and says so; the caller then empties it.
    bool checkSubDate(const Tree& batch);
    void writeSubFile(const Tree& batch);
    void saveReport(bool overflow);
    void saveFailReport(bool overflow);
    void initHeaders();
    void fillHeader(Tree& batch);
    void onReportSent();
    void onFailReportSent();
    void mergeFailOverflow();
    [[nodiscard]] static bool isLastFiveMinutes();

    // The server.

    [[nodiscard]] static std::string getReportUrl();
    /// Uploads on the thread pool. After failed connections some uploads are skipped, and a text that is too long
    /// counts as delivered, so that it is dropped.
    void postReport(std::string url, std::string text, Completion completion);
    void getReport(std::string url, Completion completion);
    /// Names this run's files, and sends what earlier runs left behind.
    void reportPrevs();

private:
    static constexpr const char* kFileExtension = ".tj";

    /// A batch, and what arrives while it is being uploaded.
    struct Batches {
        Tree main;
        Tree overflow;
        bool inFlight = false;
        std::string fileName;
    };

    [[nodiscard]] std::array<Tree*, 4> allBatches();
    void putInHeaders(const std::string& key, const std::string& value);
    void record(const Tree& entry);
    void countLoadFailure(const EventAttributes& report);
    void spillIfFull(Tree& batch);
    void mergeOverflow(Batches& batches);
    void upload(Batches& batches, Completion completion);
    void onReportCompleted(int result);
    [[nodiscard]] std::string pathOf(const Batches& batches, bool overflow) const;
    void save(const Batches& batches, bool overflow);
    void discardSent(Batches& batches);

    bool takeSkippedTurn();
    int send(const std::string& url, const std::string& text);
    void resend(const std::string& path);

    std::recursive_mutex mMutex; ///< Over all that follows. A completion may run inside the call that asked for it.
    Batches mReports;
    Batches mFailures;
    std::string mFolder;
    std::string mUserLabel;
    bool mNewUser = false;
    bool mStarted = false;
    int mFailedConnections = 0;
};

} // namespace zuviru
