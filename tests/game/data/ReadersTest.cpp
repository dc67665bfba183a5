/*
 * Feeds small files, written by fileOf(), to the readers of the game's tables and compares the
 * parsed results, including how line ends, empty cells and broken input are treated. fileOf()
 * returns the name under which the readers find the file.
 */
#include "game/data/CSVParser.h"
#include "game/data/GameData.h"
#include "game/data/XmlParse.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Rows = std::vector<CSVParser::Row>;

/// The name of a new file with that content.
std::string fileOf(const std::string& content) {
    // Counting up keeps the files of one test from overwriting each other.
    static int count = 0;
    const std::string name = "table" + std::to_string(++count);
    support::writeAsset(name, content);
    return name;
}

TEST(TableReaders, FollowTheirDialects) {
    // The header is skipped, the row gains an empty cell, and a last line without a line end is
    // dropped.
    EXPECT_THAT(kz::getDataFromCsv(fileOf("h1,h2\r\n1,2,3\r\nlost")),
                ElementsAre(Pair(1, ElementsAre("1", "2", "3", ""))));
    // Cells are keyed by row, counted from 1, and column letter; here the first line is data.
    EXPECT_EQ(kz::getDataFromCsv2(fileOf("a,b\r\nc,d\r\n")),
              (kz::CellTable{{{1, 'A'}, "a"}, {{1, 'B'}, "b"}, {{2, 'A'}, "c"}, {{2, 'B'}, "d"}}));
    // Each digit is a number of its own, and K closes the line: the 5 after it is ignored.
    EXPECT_EQ(kz::getDataFromReset(fileOf("1 2K\r\n34K5")), (kz::NumberTable{{1, {1, 2}}, {2, {3, 4}}}));
    EXPECT_THAT(kz::getIntByString("4  5"), ElementsAre(4, 0, 5));
    EXPECT_THAT(kz::getIntByString(""), ElementsAre(0));
    // Names count only when their line ends in \r\n, which leaves out lf.mp3 and last.mp3.
    EXPECT_THAT(kz::getVideoName(fileOf("a.mp3\r\nlf.mp3\nb.mp3\r\nlast.mp3")), ElementsAre("a.mp3", "b.mp3"));
}

TEST(TableReaders, TheWheelSkipsItsThirdCellAndAMissingTableIsEmpty) {
    const support::LogCapture log;
    support::writeAsset("config/turnrond.csv", "header\r\n1,2,x,5,9,30\r\n");
    gameData().configInit();
    // The x is passed over and a 0 closes the row.
    EXPECT_EQ(gameData().turnTable, (kz::NumberTable{{1, {1, 2, 5, 9, 30, 0}}}));
    EXPECT_THAT(gameData().resetTable, IsEmpty());
    EXPECT_TRUE(log.mentions("config/reset.txt"));
}

TEST(Csv, SplitsFilesIntoRows) {
    // An empty line gives an empty row after \r\n but none after a bare \n. The UTF-8 byte order
    // mark is removed when text follows it.
    const std::pair<std::string, Rows> cases[] = {
        {"a,b\r\n\r\nc", {{"a", "b"}, {}, {"c"}}},
        {"\na, b\n\n\nc\n", {{"a", " b"}, {"c"}}},
        {"x,\"1,2\",y", {{"x", "1,2", "y"}}},
        {"a,b,", {{"a", "b", ""}}},
        {"\"a\",", {{"a", ""}}},
        {"a,\"open", {{"a", "ope"}}},
        {"\"", {{""}}},
        {"\xEF\xBB\xBFz", {{"z"}}},
        {"\xEF\xBB\xBF", {{"\xEF\xBB\xBF"}}},
    };
    for (const auto& [content, rows] : cases)
        EXPECT_EQ(CSVParser(fileOf(content)).rows(), rows) << content;

    const CSVParser table(fileOf("only"));
    EXPECT_THAT(*table[0], ElementsAre("only"));
    EXPECT_EQ(table[1], nullptr);
    EXPECT_EQ(table[-1], nullptr);
}

TEST(Csv, ParsesValueLists) {
    // Brackets and blanks are ignored; text that is no number, and an empty place, count as 0.
    EXPECT_THAT(CSVParser::getIntArrayByString("[1, 2,x,,-3]", ','), ElementsAre(1, 2, 0, 0, -3));
    EXPECT_THAT(CSVParser::getIntArrayByString("", ','), IsEmpty());
    EXPECT_THAT(CSVParser::getFloatArrayByString("0.5;x", ';'), ElementsAre(0.5f, 0));
    EXPECT_THAT(CSVParser::getStringArrayByString("a,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(CSVParser::getStringArrayByStringEx("a,b,", ','), ElementsAre("a", "b", ""));
    EXPECT_THAT(CSVParser::getIntVectorsByString("{(1,2),(3,4)}"), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    // An entry is an id and a count: 3 comes twice, 7 once, 9 with -1 not at all, and the bare 2
    // twice.
    EXPECT_THAT(CSVParser::getIdsByString("3_2|7_1|9_-1|2"), ElementsAre(3, 3, 7, 2, 2));
}

TEST(Csv, TrimsAndReplacesAndAlwaysEnds) {
    EXPECT_EQ(CSVParser::replaceInvalidChar("(a)\r\n"), "a\n");
    EXPECT_EQ(CSVParser::replaceInvalidChar("a\n"), "a");
    // Text that closes up after a removal is searched again: aabb, ab, empty. The next case must
    // still end though its replacement contains the search text.
    EXPECT_EQ(CSVParser::replaceAllChar("aabb", "ab", ""), "");
    EXPECT_EQ(CSVParser::replaceAllChar("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(CSVParser::replaceAllChar("abc", "", "x"), "abc");
}

TEST(LayoutTables, AreReadByPositionAndKeepTheFirstOfAKey) {
    const std::string file = fileOf(R"(<table>
        <entry id="4"><a alpha="0.5" x="1"/><b judge="2"/><c/><d h="9" alpha="1"/><e text="A &amp; B" size="30"/>
                      <f z="6"/><g scale="1.5"/><h x="8"/></entry>
        <entry id="4"><a x="77"/></entry></table>)");
    const UI2 record = XmlParse::getDataFromUI2(file).at(4);
    // The number in a field is the child's position, not its name: g is the seventh child, so its
    // scale lands in scale7. The repeated id 4 with x 77 is ignored.
    EXPECT_THAT(std::tie(record.id, record.alpha1, record.x1, record.judge2, record.h4, record.text5, record.size5,
                         record.z6, record.x7, record.scale7),
                testing::FieldsAre(4, 0.5f, 1, true, 9, "A & B", 30, 6, 0, 1.5f));
    // The attributes in document order as ints: 0.5 becomes 0, the text 0 and 1.5 becomes 1.
    EXPECT_THAT(XmlParse::getDataFromUI1(file).at(4).values, ElementsAre(0, 1, 2, 9, 1, 0, 30, 6, 1, 8));
}

TEST(LayoutTables, AMissingOrMalformedFileHasNoEntries) {
    const support::LogCapture log;
    for (const std::string& file : {std::string("absent.xml"), fileOf("<a><b></a>"), fileOf("<!-- no root -->")}) {
        EXPECT_THAT(XmlParse::getDataFromUI1(file), IsEmpty());
        EXPECT_TRUE(log.mentions(file));
    }
}

} // namespace
