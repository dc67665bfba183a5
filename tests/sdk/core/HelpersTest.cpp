/*
 * Checks the small helpers under the rest of the core: text and number conversion, dates,
 * encodings, JSON and XML parsing, logging, main-thread dispatch, the thread pool and settings.
 * Most tests are tables of inputs with exact results, and they lean towards the edges: empty,
 * damaged, oversized and oddly signed input. The threading tests fix the order of jobs by making
 * one thread the main thread or by holding workers at a latch.
 */
#include "sdk/core/Encoding.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Settings.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/Time.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <clocale>
#include <latch>

namespace zuviru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

TEST(Text, SplitsAndReadsNumbersLeniently) {
    EXPECT_THAT(splitString("", ","), IsEmpty());
    EXPECT_THAT(splitString("a", ","), ElementsAre("a"));
    // Each separator ends a part, so those at the start, in a row and at the end leave empty
    // parts. An empty text, in contrast, has no parts at all.
    EXPECT_THAT(splitString("::a:::: b::", "::"), ElementsAre("", "a", "", " b", ""));

    // Reading skips leading white space, takes one sign and stops at the first character that does
    // not fit. Where no number was found the result is 0.
    const std::pair<const char*, int> integers[] = {{"", 0},      {" \n12x", 12}, {"+3", 3},
                                                    {"-4.9", -4}, {"+-1", 0},     {"x1", 0}};
    for (const auto& [text, number] : integers) {
        EXPECT_EQ(stringToValue<int>(text), number) << text;
    }
    EXPECT_EQ(stringToValue<float>(" +.5e1 "), 5.0f);
    // A sign, 309 digits, the point and two decimals make 313 characters, so a small fixed buffer
    // would not do.
    EXPECT_EQ(fixedToString(-1e308, 2).size(), 313u);
}

TEST(Text, NumbersIgnoreALocaleWithADecimalComma) {
    support::writeDataFile("comma.def",
                           "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    support::writeDataFile("comma.map", "<code_set_name> ASCII\nCHARMAP\n<U002C> \\x2c\nEND CHARMAP\n");
    // It complains of the categories that are left out, and writes the locale all the same.
    [[maybe_unused]] const int complaints =
        std::system("localedef -c -f ./comma.map -i ./comma.def ./comma 2>/dev/null");
    // The folder has to be known before setlocale looks for the locale in it.
    setenv("LOCPATH", support::dataFolder().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
    // Proves that the comma is in force for the standard library; otherwise the checks below would
    // pass without testing anything.
    ASSERT_EQ(std::to_string(0.5), "0,500000");

    EXPECT_EQ(fixedToString(0.5, 2), "0.50");
    EXPECT_EQ(valueToString(1.25f), "1.25");
    EXPECT_EQ(stringToValue<float>("1.5"), 1.5f);
    EXPECT_EQ(parseJson(R"({"a": 1.5})").get<float>("a"), 1.5f);
}

TEST(Time, DatesAreLocal) {
    // In this POSIX notation, -9 means nine hours ahead of UTC. Local midnight therefore falls at
    // 15:00 UTC, where the date changes.
    setenv("TZ", "EAST-9", 1);
    tzset();
    EXPECT_EQ(dateString(15 * 3600 - 1), "19700101");
    EXPECT_EQ(dateString(15 * 3600), "19700102");
}

TEST(Encoding, Base64MatchesTheStandard) {
    // The three raw bytes produce both + and /, and the s suffix keeps the zero byte in the
    // string. The long case must come out as 160 characters without line breaks.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\0"s, "+/8A"}, {repeated("foo", 40), repeated("Zm9v", 40)}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text + "\r\n"), bytes);
    }
    for (const char* text : {"Zg=", "====", "Z=g=", "Z!==", "<html>.."}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

TEST(Encoding, HexDigitsGiveTheirBytesOrNothing) {
    EXPECT_EQ(hexBytes(""), "");
    EXPECT_EQ(hexBytes("13fF00"), "\x13\xff\0"s);
    // A sign, a space or an 0x prefix, which common number parsers accept, is refused here, as is
    // an odd digit.
    for (const char* digits : {"1", "1g", "+1", " 13", "0x"}) {
        EXPECT_EQ(hexBytes(digits), std::nullopt) << digits;
    }
}

TEST(Encoding, EachThreadGetsItsOwnMd5) {
    // Neighbouring threads hash different texts, so a result buffer shared between them would soon
    // show the wrong digest.
    support::onThreads(4, [](int index) {
        for (int round = 0; round < 200; ++round) {
            ASSERT_EQ(md5Hex(index % 2 ? "abc" : ""),
                      index % 2 ? "900150983cd24fb0d6963f7d28e17f72" : "d41d8cd98f00b204e9800998ecf8427e");
        }
    });
}

TEST(Encoding, AesMatchesTheOpensslCommand) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    // The text has 25 bytes and is padded to 32, two whole blocks. Cutting off one byte below
    // leaves a length that cannot be decrypted.
    const std::string secret = aesEncrypt("sixteen bytes!!! and more", key, iv).value();
    EXPECT_EQ(base64Encode(secret), "DIp8laS6uQY/DDqYiCLE+gDWPNlOnMW9fEzqP/mG1Nf=");
    EXPECT_EQ(aesDecrypt(secret, key, iv), "sixteen bytes!!! and more");
    EXPECT_EQ(aesDecrypt(secret.substr(1), key, iv), std::nullopt);
    EXPECT_EQ(aesEncrypt("text", "short key", iv), std::nullopt);
}

TEST(Json, MembersAreReadAsTheirTexts) {
    const std::string json = R"({"a.b": " 7 ", "n": 1.50, "t": null, "o": {"x": 1}, "list": [1, "+2", 3.5, 4]})";
    // Numbers keep their spelling, null becomes its own name, and objects and lists become empty
    // texts.
    EXPECT_EQ(jsonToMap(json), (StringMap{{"a.b", " 7 "}, {"n", "1.50"}, {"t", "null"}, {"o", ""}, {"list", ""}}));
    EXPECT_THAT(jsonToMap(""), IsEmpty());

    const Tree tree = parseJson(json);
    int number = -1;
    getJsonInt(tree, "absent", number);
    EXPECT_THROW(getJsonInt(tree, "n", number), boost::property_tree::ptree_bad_data);
    EXPECT_EQ(number, -1);
    // The dotted name is looked up as one member, not as a path, and the spaces around its number
    // do no harm. An absent member or a bad number leaves the variable as it was.
    getJsonInt(tree, "a.b", number);
    EXPECT_EQ(number, 7);

    std::vector<int> numbers{0};
    EXPECT_THROW(getJsonIntArray(tree, "list", numbers), boost::property_tree::ptree_bad_data);
    // Elements are appended as they are read. The 0 stays, 1 and +2 are added, 3.5 throws and the
    // 4 is never reached.
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2));
}

TEST(Json, EndlessNestingIsRefusedBeforeItOverflowsTheStack) {
    constexpr int kMany = 200'000;
    // Each level opens one list and hides two closing brackets in a string, the second after an
    // escaped quote. A depth count that took those for real ones would never grow.
    EXPECT_THROW((void)parseJson(repeated(R"(["]\"]",)", kMany)), boost::property_tree::ptree_error);
    // Each level really opens an element but holds something that looks like its end, inside an
    // attribute, a comment, a CDATA section or a DOCTYPE.
    for (const char* level : {"<a>", "<a b='/>'>", "<a' b'='></a>'>", "<a><!-- > </a> -->", "<a><![CDATA[></a>]]>",
                              "<a><!DOCTYPE b [></a>]>"}) {
        EXPECT_EQ(parseXml(repeated(level, kMany)), std::nullopt) << level;
    }
    // A thousand siblings are fine, because only depth is limited and these close at once.
    EXPECT_TRUE(
        parseXml("<?xml version='1.0'?><!DOCTYPE root><root>" + repeated("<a b='>'/><c></c>", 500) + "</root>"));
}

TEST(Log, IsSilentUntilSwitchedOnAndSplitsLongTexts) {
    const support::LogCapture log;
    logPrintTag("Tag", "%s%d", std::string(1023, 'x').c_str(), 42);
    setLogEnabled(false);
    logPrint("unseen");
    logError("Fault", "seen");
    // The text of 1025 characters is cut after 1023, and both pieces carry the tag. Errors are
    // written even while the log is switched off.
    EXPECT_THAT(log.lines(), ElementsAre("Tag: " + std::string(1023, 'x'), "Tag: 42", "Fault: seen"));
}

TEST(MainThread, OnlyOtherThreadsWaitForTheDispatcher) {
    std::string order;
    const auto postFromAnotherThread = [&](char mark) {
        support::onThreads(1, [&](int) { runOnMainThread([&order, mark] { order += mark; }); });
    };
    // Before any thread is the main one, a task runs at once on its caller. After that, c and d
    // wait in the order they were posted, while b runs at once because the main thread itself asks
    // for it.
    postFromAnotherThread('a');
    support::becomeMainThread();
    postFromAnotherThread('c');
    postFromAnotherThread('d');
    runOnMainThread([&] { order += 'b'; });
    support::runPosted();
    EXPECT_EQ(order, "abcd");
}

TEST(ThreadPool, TenWorkersOutliveTheirJobsExceptions) {
    const support::LogCapture log;
    ThreadPool* pool = ThreadPool::getInstance();
    std::latch allAtOnce(10);
    for (int job = 0; job < 10; ++job) {
        pool->addTask([] { throw std::runtime_error("bad job"); });
    }
    // Each of these jobs blocks until all ten are running, which needs ten live workers. Had one
    // been lost to an exception above, waiting for the pool would never end.
    for (int job = 0; job < 10; ++job) {
        pool->addTask([&] { allAtOnce.arrive_and_wait(); });
    }
    pool->waitUntilIdle();
    EXPECT_THAT(log.lines(), testing::Contains("zuviru: A background job failed: bad job").Times(10));
}

TEST(Settings, ABareHostGetsItsServersSchemeAndPort) {
    // Only a bare host gets the scheme, and the port is added only if it has none; the colons in
    // [::1] are not taken for one. A full URL keeps its own scheme and just loses the final slash,
    // and an empty value stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"cash.test", "https://cash.test:6601/path"},
        {"cash.test:1", "https://cash.test:1/path"},
        {"[::1]", "https://[::1]:6601/path"},
        {"http://cash.test/", "http://cash.test/path"},
    };
    for (const auto& [value, url] : cases) {
        Settings::set(Setting::CashServer, value);
        EXPECT_EQ(Settings::url(Setting::CashServer, "/path"), url);
    }
}

TEST(Settings, AFileAppliesWholeOrNotAtAll) {
    // The first line is valid on its own, yet the channel still has its default after the failed
    // loads.
    support::writeDataFile("unknown", "channel=vivo\ncolour=red\n");
    support::writeDataFile("broken", "channel\n");
    support::writeDataFile("printable", "store_scramble_key=13071d02190e1541\n");
    support::writeDataFile("switch", "region_drawing=no\n");
    // Comments, blank lines, Windows line ends and spaces around names and values are allowed, and
    // the last line needs no line break. Only the first equals sign separates, so the salt becomes
    // a=b.
    support::writeDataFile("good", "# A comment\r\n\r\n channel = oppo \r\ncash_salt=a=b");

    EXPECT_EQ(Settings::loadFile("unknown"), "unknown, line 2: unknown setting 'colour'");
    EXPECT_EQ(Settings::loadFile("broken"), "broken, line 1: expected key=value");
    EXPECT_EQ(Settings::loadFile("printable"),
              "printable, line 1: '13071d02190e1541' is no usable value of store_scramble_key");
    EXPECT_EQ(Settings::loadFile("switch"), "switch, line 1: 'no' is no usable value of region_drawing");
    EXPECT_NE(Settings::loadFile("missing"), std::nullopt);
    EXPECT_EQ(Settings::get(Setting::Channel), "desktop");

    // Success is an empty optional; a failure gives the message, naming the file and line where
    // there is one.
    EXPECT_EQ(Settings::loadFile("good"), std::nullopt);
    EXPECT_EQ(Settings::get(Setting::Channel), "oppo");
    EXPECT_EQ(Settings::get(Setting::CashSalt), "a=b");
}

} // namespace
} // namespace zuviru
