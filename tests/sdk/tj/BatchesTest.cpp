// The reporter's batches, their files, and their way to a real server.

#include "sdk/core/Settings.h"
#include "sdk/core/Time.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/tj/QXTJ.h"
#include "tests/support/Folders.h"
#include "tests/support/Jvm.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

namespace zuviru {
namespace {

namespace java = support::java;
using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

constexpr const char* kPath = "/v4/pushads";
const Reply kAccepted{.body = R"({"errCode":"200"})"};

Texts keysOf(const Tree& tree) {
    Texts keys;
    std::ranges::transform(tree, std::back_inserter(keys), &Tree::value_type::first);
    return keys;
}

/// One member of each record of a batch.
Texts column(const std::string& batch, const std::string& key) {
    Texts values;
    const Tree document = parseJson(batch);
    for (const auto& [name, record] : document.get_child("events")) {
        values.push_back(record.get(key, "missing"));
    }
    return values;
}

// Sorted because a directory is listed in no fixed order. Digits come before letters, so a batch
// named by its time precedes the fail_ and temp files.
Texts storedFiles() {
    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator(support::dataFolder() + "qxtj")) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string storedFile(const std::string& name) {
    return support::readDataFile("qxtj/" + name);
}

/// Moves to a time zone in which it is that many minutes past the hour.
void setMinute(int minute) {
    // Adding 60 keeps the difference from going negative. At 50 past in UTC, minute 10 gives (10 +
    // 60 - 50) % 60 = 20, and a zone 20 minutes ahead then shows 10 past. The minus sign in TZ
    // means ahead of UTC.
    const int offset = (minute + 60 - static_cast<int>(secondsSince1970() / 60 % 60)) % 60;
    setenv("TZ", ("AAA-0:" + intToString(offset)).c_str(), 1);
    tzset();
}

class Batches : public testing::Test {
protected:
    // The minute is fixed because a load failure is treated differently late in the hour. The
    // address and the accepting reply are set before init, so an upload finds the loopback server
    // ready.
    void SetUp() override {
        setMinute(10);
        support::startJvm(support::JavaSide::FirstPath);
        java::answer("Utils.getNetState", "2");
        Settings::set(Setting::StatisticsServer, server.origin());
        server.on(kPath, kAccepted);
        reporter.init();
    }

    // Releases the replies in case a fatal assertion ended the test before it did so itself, and
    // lets outstanding work end while the server still exists.
    void TearDown() override {
        server.releaseReplies();
        support::settle();
    }

    void report(int count, const std::string& event = "show", const std::string& adSid = "a") {
        for (int index = 0; index < count; ++index) {
            reporter.adReport({{"event_name", event}, {"ad_sid", adSid}, {"ad_pos", "main menu"}, {"ecpm", "5"}});
        }
    }

    /// Posts a text and waits for its result.
    int post(const std::string& text = "{}") {
        // Stays -1 if the callback does not run. The callback writes to this local variable, so
        // the wait has to come before the return.
        int result = -1;
        reporter.postReport(QXTJ::getReportUrl(), text, [&](int code) { result = code; });
        support::settle();
        return result;
    }

    support::LoopbackServer server;
    QXTJ& reporter = *QXTJ::getInstance();
};

// Held replies keep the first upload in flight, so the three clicked events have to go to a second
// file. The stored text keeps the space in "main menu", while the body that is sent has lost it.
TEST_F(Batches, TheSixthEventUploadsAndLaterOnesWaitInTheOverflow) {
    server.holdReplies();
    report(5);
    reporter.setNewUser(false);
    EXPECT_EQ(column(storedFile(storedFiles().at(0)), "ad_pos"), Texts(5, "main menu"));
    report(1);
    report(3, "clicked");

    const support::Request request = server.waitForRequests(1).front();
    EXPECT_EQ(request.headers.at("content-type"), "application/octet-stream");
    EXPECT_EQ(column(request.body, "ad_pos"), Texts(6, "mainmenu"));
    const Tree batch = parseJson(request.body);
    EXPECT_THAT(keysOf(batch),
                ElementsAre("appid", "pid", "ver", "lsn", "channel", "imei", "idfa", "oaid", "android_id", "buy_id",
                            "buy_act", "sub_channel", "userLabel", "events", "isNewUser"));
    EXPECT_THAT(
        keysOf(batch.get_child("events").front().second),
        ElementsAre("event_name", "sid", "ad_sid", "ad_pos", "ad_type", "open_type", "subStyle", "ecpm", "timeStamp"));
    EXPECT_THAT(storedFiles(), ElementsAre(testing::_, StartsWith("temp")));

    server.releaseReplies();
    support::settle();
    // Acceptance removed the uploaded file. The three events left are too few for an upload, so
    // the number of requests stays at 1.
    ASSERT_EQ(storedFiles().size(), 1u);
    EXPECT_EQ(column(storedFile(storedFiles().front()), "event_name"), Texts(3, "clicked"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Batches, FullBatchesMoveToFilesThatNeverOverwriteEachOther) {
    java::answer("Utils.getNetState", "0");
    report(61);
    ASSERT_EQ(storedFiles().size(), 2u);
    EXPECT_EQ(column(storedFile(storedFiles()[0]), "sid").size(), 1u);
    EXPECT_EQ(column(storedFile(storedFiles()[1]), "sid").size(), 60u);

    // The names of the next seconds are taken in advance, so that the clash does not depend on the disk's speed.
    const std::string spilled = "qxtj/" + storedFiles()[1];
    const std::int64_t first = std::stoll(storedFiles()[1]) + 1;
    for (int ahead = 0; ahead < 3000; ++ahead) {
        // The path is relative, so the working directory has to be the data folder that
        // storedFiles() lists.
        std::filesystem::create_hard_link(spilled, "qxtj/" + int64ToString(first + ahead) + ".tj");
    }
    reporter.writeSubFile({});
    // 2 files, 3000 links and 1 new file; an overwritten name would give 3002.
    EXPECT_EQ(storedFiles().size(), 3003u);
}

// Counts run per ad_sid: after ten failures "a" has 9 and "b" has 1, so nothing is sent. The next
// "a" reaches 10 and uploads both counts. The two failures of "c" start a new file, as the reply
// is still held.
TEST_F(Batches, LoadFailuresAreCountedUntilOneCountReachesTen) {
    server.holdReplies();
    report(3, "reportFail", "a");
    report(1, "reportFail", "b");
    report(6, "reportFail", "a");
    EXPECT_THAT(server.requests(), IsEmpty());
    report(1, "reportFail", "a");
    report(2, "reportFail", "c");

    const std::string sent = server.waitForRequests(1).front().body;
    EXPECT_THAT(column(sent, "ad_sid"), ElementsAre("b", "a"));
    EXPECT_THAT(column(sent, "num"), ElementsAre("1", "10"));
    server.releaseReplies();
    support::settle();
    ASSERT_THAT(storedFiles(), ElementsAre(StartsWith("fail_")));
    EXPECT_THAT(column(storedFile(storedFiles().front()), "num"), ElementsAre("2"));
    EXPECT_THAT(column(storedFile(storedFiles().front()), "open_type"), ElementsAre("missing"));
}

// At minute 10 the first failure is only counted. At minute 57 the next one sends that count as
// reportError, although it is far from ten, and is itself stored as a reportFail event.
TEST_F(Batches, LateInTheHourAFailureUploadsTheCountsAndIsRecordedItself) {
    report(1, "reportFail");
    setMinute(57);
    report(1, "reportFail");
    EXPECT_THAT(column(server.waitForRequests(1).front().body, "event_name"), ElementsAre("reportError"));
    support::settle();
    EXPECT_THAT(column(storedFile(storedFiles().front()), "event_name"), ElementsAre("reportFail"));
}

TEST_F(Batches, UploadsBackOffAfterFailedConnections) {
    server.on(kPath, Reply{.status = 503});
    std::vector<std::size_t> requestsSoFar;
    for (int attempt = 0; attempt < 6; ++attempt) {
        EXPECT_EQ(post(), QXTJ::kNotDelivered);
        requestsSoFar.push_back(server.requests().size());
    }
    // The third and fifth posts fail without reaching the server: from the second failure in a row
    // on, one post is skipped before the next try.
    EXPECT_THAT(requestsSoFar, ElementsAre(1, 2, 2, 3, 3, 4));

    reporter.init();
    server.holdReplies();
    // With the replies held, all three posts are made before any of them has failed, so their
    // failures arrive together.
    for (int attempt = 0; attempt < 3; ++attempt) {
        reporter.postReport(QXTJ::getReportUrl(), "{}", {});
    }
    server.releaseReplies();
    support::settle();
    server.on(kPath, kAccepted);
    int skipped = 0;
    // Eight posts are skipped and the ninth gets through. The limit of 20 ends the loop if the
    // reporter never tries again.
    while (skipped < 20 && post() == QXTJ::kNotDelivered) {
        ++skipped;
    }
    EXPECT_EQ(skipped, 8);
}

TEST_F(Batches, OnlyTheSuccessTextDeliversAndATooLongTextIsDropped) {
    server.on("/other", Reply{.body = "{}"});
    MMChnlManager::getInstance()->getMMChnlNet()->assign({{"apiResp", server.origin() + "/other"}});
    // Length is measured after white space is removed: these 102,403 characters shrink to 102,400
    // and are sent. The next text is one character over the limit; it is dropped without a
    // request, yet its result is kDelivered.
    EXPECT_EQ(post(std::string(102'400, 'x') + " \r\n"), QXTJ::kNotDelivered);
    EXPECT_EQ(post(std::string(102'401, 'x')), QXTJ::kDelivered);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().path, "/other");
}

TEST_F(Batches, AGetIsTriedFiveTimes) {
    std::vector<int> results;
    for (const char* path : {"/missing", kPath}) {
        reporter.getReport(server.origin() + path, [&](int result) { results.push_back(result); });
        support::settle();
    }
    EXPECT_THAT(results, ElementsAre(QXTJ::kNotDelivered, QXTJ::kDelivered));
    // Five tries for the path that has no reply set, and one for the path that succeeds at once.
    EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(Batches, StoredFilesAreSentDroppedOrLeft) {
    const auto hoursAgo = [](int hours) {
        return int64ToString(millisecondsSince1970() - hours * 3'600'000LL) + ".tj";
    };
    // Only the first and third files are sent. The first arrives as "recent", without its white
    // space, and is removed once accepted; the refused one stays. The 26-hour-old file, the batch
    // with empty events and the overlong text are deleted unsent. The empty file and the one with
    // another extension are left alone.
    const std::pair<std::string, std::string> files[] = {
        {hoursAgo(24), "re cent\n"},       {hoursAgo(26), "too old"}, {"fail_1.tj", "refused"},
        {"temp1.TJ", R"({"events": ""})"}, {"temp2.tj", ""},          {"temp3.tj", std::string(102'401, 'x')},
        {"notes.txt", "not a batch"},
    };
    for (const auto& [name, content] : files) {
        support::writeDataFile("qxtj/" + name, content);
    }
    server.on(kPath, [](const support::Request& request) { return request.body == "recent" ? kAccepted : Reply{}; });
    reporter.reportPrevs();
    support::settle();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_THAT(storedFiles(), ElementsAre("fail_1.tj", "notes.txt", "temp2.tj"));
}

} // namespace
} // namespace zuviru
