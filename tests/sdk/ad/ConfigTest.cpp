/*
 * Pins down how configuration text becomes an ADConfig: which documents are refused, what survives
 * a bad value, and which defaults and corrections the entries apply. Whole documents go through
 * parsed(), which gives null for a refused one, and single entries through entry(). Both take JSON
 * written with apostrophes.
 */
#include "sdk/ad/ADText.h"
#include "sdk/core/Json.h"
#include "tests/sdk/ad/AdLayer.h"

namespace zuviru::ad {
namespace {

// One source and one position are enough for a document to be accepted. The outer braces are left
// out so that tests can append members.
const std::string kLeast = "'adSources': [{'name': 'net'}], 'adPositions': [{'name': 'spot', 'strategy': 'used'}]";

std::shared_ptr<ADConfig> parsed(const std::string& json) {
    return ADConfig::create(withQuotes(json), false, false);
}

// Parses one entry without a document around it, so the values seen are those the entry itself
// settles on.
template <typename Entry>
Entry entry(const std::string& json) {
    Entry result;
    result.parse(parseJson(withQuotes(json)));
    return result;
}

TEST(AdConfig, RejectsADocumentWithoutSourcesOrPositions) {
    // The cases go from no document at all, through a missing half and a missing closing brace, to
    // complete documents with one unacceptable value. The 9999 brackets check that deep nesting is
    // refused and does not exhaust the stack.
    for (const std::string& text : Texts{"", "not JSON", "[1]", "{'adSources': [{}]}", "{'adPositions': [{}]}",
                                         "{" + kLeast, std::string(9999, '['), "{" + kLeast + ", 'debug': true}",
                                         "{" + kLeast + ", 'strategys': [{'rate': 1.5}]}",
                                         "{" + kLeast + ", 'limit': {'video': [99999999999]}}"}) {
        EXPECT_EQ(parsed(text), nullptr) << text;
    }
}

TEST(AdConfig, KeepsWhatCameBeforeATypeError) {
    // The number 12 is taken as text and the text " 60" as a number. The fraction in 'expires'
    // stops the reading: that member keeps its default of 10800, and the 9 after it is never read.
    const auto config = parsed("{" + kLeast + ", 'md5': 12, 'update': ' 60', 'expires': 1.5, 'userInterval': 9}");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->md5, "12");
    EXPECT_EQ(config->update, 60);
    EXPECT_EQ(config->expires, 10800);
    EXPECT_EQ(config->userInterval, 0);
}

TEST(AdConfig, KeepsTheFirstOfANameAndOnlyStrategiesInUse) {
    const auto config = parsed(R"({'adSources': [{'name': 'net', 'appid': 'first'}, {'name': 'net'}],
        'strategys': [{'name': 'used'}, {'name': 'unused'}],
        'adPositions': [{'name': 'spot', 'strategy': 'used'},
                        {'name': 'spot', 'strategy': 'unused', 'extraparam': {'autoInterval': 7}}]})");
    EXPECT_EQ(config->sources.at("net")->appid, "first");
    // The second "spot" is the only one to name 'unused', and it does not count, so that strategy
    // is dropped too.
    EXPECT_THAT(config->strategies, ElementsAre(testing::Key("used")));
    EXPECT_EQ(config->getPositionByName("spot")->rate, 0);
    // The later "spot" is not lost altogether: its interval is found by way of the automatic
    // positions.
    EXPECT_EQ(config->getAutoPositionByName("spot")->autoInterval, 7);
}

TEST(AdConfig, IsEqualByItsMd5OrElseByItsText) {
    const auto with = [](const std::string& members) { return parsed("{" + kLeast + members + "}"); };
    // Equal md5 values outweigh a differing 'update'. Without them, a single space is enough to
    // make two configurations differ.
    EXPECT_TRUE(with(", 'md5': 'a'")->isConfigEqual(with(", 'md5': 'a', 'update': 1")));
    EXPECT_FALSE(with(", 'md5': 'a'")->isConfigEqual(with(", 'md5': 'b'")));
    EXPECT_TRUE(with("")->isConfigEqual(with("")));
    EXPECT_FALSE(with("")->isConfigEqual(with(" ")));
}

TEST(AdConfig, ReadsALimitBlockByPositionWithFallbacks) {
    const auto limit = entry<CfgLimit>(
        "{'preload': 4, 'reLoadInterval': 19, 'checkInvalidInterval': 20, 'video': [30], 'msg': [1, 2, 3, 5, 6, 7]}");
    // Lists the six values in the order of the array. "video" gives only the first, so its maximum
    // and delay are -1, its preload is the block's 4, and the timeout and thread count are 8 and
    // 2. "minivideo" takes nothing from "video".
    const auto valuesOf = [&](const std::string& type) {
        return std::vector{limit.getLimitTimes(type), limit.getMaxNums(type),     limit.getDelayTimes(type),
                           limit.getPreloadNum(type), limit.getTimeoutTime(type), limit.getThreadNum(type)};
    };
    EXPECT_THAT(valuesOf("msg"), ElementsAre(1, 2, 3, 5, 6, 7));
    EXPECT_THAT(valuesOf("video"), ElementsAre(30, -1, -1, 4, 8, 2));
    EXPECT_THAT(valuesOf("minivideo"), ElementsAre(-1, -1, -1, 4, 8, 2));
    // The 19 is replaced by 90, while the 20 of the other interval stands.
    EXPECT_EQ(limit.reLoadInterval, 90);
    EXPECT_EQ(limit.checkInvalidInterval, 20);
}

TEST(AdConfig, DerivesAndNormalisesWhatEntriesLeaveOut) {
    // Type and model come from the two words of the name. A zero in 'loadmax' or 'atimeout' is
    // replaced, by 1 and 60, but the negative 'ctimeout' is kept.
    const auto strategy = entry<ADStrategy>("{'name': 'video_waterfall', 'loadmax': 0, 'atimeout': 0, 'ctimeout': -1}");
    EXPECT_EQ(std::tie(strategy.type, strategy.model), std::tuple("video", "waterfall"));
    EXPECT_EQ(std::tie(strategy.loadmax, strategy.atimeout, strategy.ctimeout), std::tuple(1, 60, -1));
    // The doubled underscore leaves an empty second word, and that is the model; "rate" is not
    // moved up.
    EXPECT_EQ(entry<ADStrategy>("{'name': 'plaque__rate'}").model, "");

    // The two placements differ only in type, yet the ecpm of 5 becomes 100 for the native banner
    // and stays for the video.
    const auto source = entry<ADSource>(R"({'name': 'mobvista', 'placements': [
        {'sid': 'a_headline', 'type': 'natBanner', 'ecpm': 5}, {'sid': 'a_headline', 'type': 'video', 'ecpm': 5}]})");
    EXPECT_EQ(source.limit.preload, 1);
    EXPECT_EQ(source.placements[0]->agent, "mobvista");
    EXPECT_EQ(source.placements[0]->ecpm, 100);
    EXPECT_EQ(source.placements[1]->ecpm, 5);

    // Empty parts are skipped and a part that is no number counts as 0, so "1,,x" gives 1 and 0. A
    // wholly empty text still gives one style, 0, whereas commas alone give none.
    const std::pair<std::string, std::vector<int>> styles[] = {{"", {0}}, {"3", {3}}, {"1,,x", {1, 0}}, {",,", {}}};
    for (const auto& [text, expected] : styles) {
        EXPECT_EQ(entry<ADPosition>("{'extraparam': {'subStyle': '" + text + "'}}").getSubStyles(), expected) << text;
    }
}

TEST(AdConfig, MasksEveryAppKeyEvenInABrokenText) {
    // The first value holds an escaped quote, which must not end it; the second is a number; the
    // third is cut off before its closing quote. Each comes out as a complete quoted mask.
    EXPECT_EQ(maskAppKeys(R"({"appkey": "a\"b", "x": {"appkey":123}, "appkey" : "cut)"),
              R"({"appkey": "***", "x": {"appkey":"***"}, "appkey" : "***")");
}

} // namespace
} // namespace zuviru::ad
