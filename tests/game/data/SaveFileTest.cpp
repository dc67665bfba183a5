/*
 * Checks the save file byte by byte, along with the key-value store that is read over it and the
 * counters that change with the day. newPlayersFile() builds the 3500 bytes of a fresh save and
 * withWords() patches ints into it, so a test states input and expected file as differences from
 * that. loaded() sends such bytes through SaveBlock, whose toBytes() shows what was kept.
 */
#include "game/data/GCUserDefault.h"
#include "game/data/GameData.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace {

using support::readDataFile;
using support::writeDataFile;

constexpr int kDay = 20000;
// Twelve hours into the day, so an hour more stays within it and 86400 seconds more reach the
// next.
constexpr std::time_t kNoon = std::time_t{kDay} * 86400 + 12 * 3600;

/// Ints by their offset in the file. A flag is written as the int that its padding makes of it.
using Words = std::vector<std::pair<int, int>>;

std::string withWords(std::string file, const Words& words) {
    // A later pair for the same offset wins, which lets a test override a value set before it.
    for (const auto& [offset, value] : words)
        std::memcpy(&file.at(offset), &value, sizeof value);
    return file;
}

std::string newPlayersFile() {
    // On a little-endian machine 0x100 sets the flag in the second byte of its word and 0x101 sets
    // the first two.
    return withWords(std::string(3500, '\0'), {{660, 180},
                                               {964, 180},
                                               {1396, 180},
                                               {1764, 50},
                                               {1768, 180},
                                               {2512, 0x100},
                                               {3372, 180},
                                               {3376, 1},
                                               {3380, 3},
                                               {3400, 180},
                                               {3416, 0x101},
                                               {3440, 1},
                                               {3456, 50},
                                               {3488, -1}});
}

SaveBlock loaded(const Words& words) {
    SaveBlock block;
    EXPECT_TRUE(block.loadBytes(withWords(newPlayersFile(), words)));
    return block;
}

TEST(SaveFile, AFirstStartWritesBothFilesByteForByte) {
    gameData().loadSaveFile();
    // Loading leaves an empty file behind; beginDay() then writes the contents.
    EXPECT_TRUE(std::filesystem::is_empty("savadata.dat"));
    gameData().beginDay(kNoon);

    EXPECT_EQ(readDataFile("savadata.dat"), withWords(newPlayersFile(), {{3436, kDay}}));
    EXPECT_EQ(readDataFile("savadata2.dat"), withWords(std::string(8, '\0'), {{0, kDay}, {4, 1}}));
}

TEST(SaveFile, AFileOfAnotherSizeStartsAnew) {
    // An empty file, and sizes one beside the expected 3500 and 8 bytes; the filling of ones would
    // show if it were read.
    for (const int size : {0, 3499, 3501}) {
        writeDataFile("savadata.dat", std::string(size, '\1'));
        writeDataFile("savadata2.dat", std::string(7, '\1'));
        gameData().loadSaveFile();
        EXPECT_EQ(gameData().toBytes(), newPlayersFile()) << size;
        EXPECT_EQ(gameData().firstPlayDay, 0);
    }
}

TEST(SaveFile, TheStoreWinsOverTheFile) {
    // The stock at 3380 is also in the store under coins, so 7 replaces 50; the 4 at 3384 has no
    // such entry and comes from the file.
    writeDataFile("savadata.dat", withWords(newPlayersFile(), {{3380, 50}, {3384, 4}}));
    GCUserDefault::getInstance()->setStringForKey("coins", "7");
    GCUserDefault::getInstance()->setIntegerForKey("sound", 2);
    gameData().dataRead();
    EXPECT_EQ(gameData().stockOf(0), 7);
    EXPECT_EQ(gameData().stockOf(1), 4);
    EXPECT_FALSE(gameData().soundOn);
}

TEST(SaveFile, AFailedWriteIsLoggedAndTheDiamondsSurviveIt) {
    const support::LogCapture log;
    // A directory with something in it takes the file's name, so the write must fail.
    std::filesystem::create_directories("savadata.dat/in-the-way");
    gameData().diamondNum = 12;
    gameData().dataSave();
    EXPECT_TRUE(log.mentions("Cannot write savadata.dat"));

    gameData().diamondNum = 0;
    ASSERT_TRUE(GCUserDefault::getInstance()->init());
    // With no file to read, the 12 can come only from the store.
    gameData().dataRead();
    EXPECT_EQ(gameData().diamondNum, 12);
}

TEST(SaveFile, EveryValueThatAModeWritesIsKept) {
    // Several values sit on the last valid step, which the next test passes by one: 9 for a well
    // cell, 17 for a tray shape, 3 for its angle, 105 for a star colour and 12 for a fill-up cell.
    const Words games = {
        {0, 1},    {4, 9},     {632, -1}, {636, -1},  {644, 9},             // falling, between two pieces
        {664, 1},  {668, 10},  {936, 17}, {940, -1},  {948, 3},  {952, -1}, // square, with an empty slot
        {968, 1},  {972, 105}, {976, 5},                                    // stars, with a marked one
        {1400, 1}, {1404, 17}, {1740, 1}, {1744, 17}, {1748, 4},            // hexagon
        {1772, 1}, {1776, 12}, {2492, 2},                                   // fill-up
        {2520, 1}, {3336, 8},  {3340, 9}, {3344, 19},                       // the button-driven well
    };
    EXPECT_EQ(loaded(games).toBytes(), withWords(newPlayersFile(), games));
}

TEST(SaveFile, ARecordThatNoModeWroteCountsAsNotSavedAndTheRestIsKept) {
    struct Case {
        const char* what;
        int savedFlag, offset, value;
    };
    const Case cases[] = {
        {"well cell", 0, 4, 10},         {"well shape", 0, 632, -2},      {"well column", 0, 636, 11},
        {"well row", 2520, 3344, -1},    {"next shape", 2520, 3348, 99},  {"square cell", 664, 668, -1},
        {"tray shape", 664, 936, 18},    {"tray angle", 664, 948, 4},     {"star colour", 968, 972, 106},
        {"hexagon type", 1400, 1740, 0}, {"fill-up cell", 1772, 1776, 13}};
    // A type of 0 is refused, so the tray starts with ones; the hexagon case puts its 0 over the
    // first of these.
    const Words hexagonTray = {{1740, 1}, {1744, 1}, {1748, 1}};
    for (const auto& [what, savedFlag, offset, value] : cases) {
        Words words = hexagonTray;
        words.emplace_back(offset, value);
        // Taken before the saved flag is added: loading must clear the flag and leave the other
        // bytes, the bad value included, as they are.
        const std::string expected = withWords(newPlayersFile(), words);
        words.emplace_back(savedFlag, 1);
        EXPECT_EQ(loaded(words).toBytes(), expected) << what;
    }
}

TEST(SaveFile, CountersAreBroughtIntoRangeAndFlagsAndPaddingAreCleaned) {
    // Too large a value drops to its limit, 99 to 6, and -4 rises to 0, but 0 at 3456 and -5 at
    // 1764 go back to 50. In 0x7f7f7f02 the flag byte 02 reads as true and the padding is zeroed,
    // which gives 1.
    const SaveBlock block =
        loaded({{3404, 99}, {3408, -4}, {3424, 8}, {2492, 3}, {3456, 0}, {1764, -5}, {656, 0x7f7f7f02}});
    EXPECT_EQ(block.toBytes(), withWords(newPlayersFile(), {{3404, 6}, {3424, 7}, {2492, 2}, {656, 1}}));
}

TEST(SaveFile, EveryRedPacketCountdownIsBroughtIntoRange) {
    const Words countdowns = {{660, -1}, {964, -2}, {1396, -3}, {1768, -4}, {3372, -5}};
    // Below zero becomes 0, not the 180 of a new player.
    const Words zeroed = {{660, 0}, {964, 0}, {1396, 0}, {1768, 0}, {3372, 0}};
    EXPECT_EQ(loaded(countdowns).toBytes(), withWords(newPlayersFile(), zeroed));
}

TEST(Calendar, OnlyTheFirstStartOfADayResetsItsCounters) {
    GameData& data = gameData();
    data.loadSaveFile();
    data.beginDay(kNoon);
    data.turnTimes = data.levelWinToday = data.levelGiftToday = 2;
    data.beginDay(kNoon + 3600);
    EXPECT_EQ(data.turnTimes + data.levelWinToday + data.levelGiftToday, 6);
    data.beginDay(kNoon + 86400);
    EXPECT_EQ(data.turnTimes + data.levelWinToday + data.levelGiftToday, 0);
    EXPECT_EQ(data.firstPlayDay, kDay);
}

TEST(Calendar, AStreakLastsUntilADayIsMissedOrTheWeekIsFull) {
    // A full streak of 7 lasts through its own day and ends on the next. With -1 the last day lies
    // in the future, as after a clock set back, and the streak ends too.
    for (const auto& [daysAgo, streak, kept] : {std::array{0, 7, 7}, {1, 3, 3}, {1, 7, 0}, {2, 3, 0}, {-1, 3, 0}}) {
        gameData().dailyClickDay = kDay - daysAgo;
        gameData().dailyClickCount = streak;
        gameData().beginDay(kNoon);
        EXPECT_EQ(gameData().dailyClickCount, kept) << daysAgo << " days ago, " << streak;
    }
}

TEST(LimitedProps, AreCountedApart) {
    // The second argument is a change, not a new count: 3 and then -1 leave 2.
    gameData().changeLimitPropNum(2, 3);
    gameData().changeLimitPropNum(2, -1);
    EXPECT_EQ(gameData().getLimitPropNum(2), 2);
    EXPECT_EQ(gameData().getLimitPropNum(3), 0);
    gameData().clearLimitPropNum();
    EXPECT_EQ(gameData().getLimitPropNum(2), 0);
}

} // namespace
