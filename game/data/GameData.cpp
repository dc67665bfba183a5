/*
 * Fills the shared game state from its stores and writes it back. The save block goes to one file
 * and the first play day to another, while diamonds and sound are also copied to `GCUserDefault`,
 * whose values replace the file's on reading. `loadSaveFile` has to come before `beginDay`, which
 * compares the loaded day numbers with the current one. Limited props and the count of cleared
 * levels bypass both files and go through the engine's user defaults at each call.
 */
#include "game/data/GameData.h"

#include "engine/platform/Files.h"
#include "engine/platform/UserDefaults.h"
#include "game/data/GCUserDefault.h"
#include "sdk/core/Log.h"
#include "sdk/core/Text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSaveFile = "savadata.dat";
constexpr const char* kFirstDayFile = "savadata2.dat";
constexpr const char* kDiamondsKey = "coins";
constexpr const char* kSoundKey = "sound";
constexpr const char* kLevelsClearedKey = "TgLevel_post";
constexpr int kSecondsPerDay = 86400;

std::string readSaveFile(const char* name) {
    // A file that cannot be read looks like an empty one, which the size checks of both readers
    // then turn into a reset.
    return engine::files::read(engine::files::writableFolder() + name).value_or("");
}

void writeSaveFile(const char* name, std::string_view bytes) {
    if (!engine::files::write(engine::files::writableFolder() + name, bytes))
        zuviru::logError("game", "Cannot write %s", name);
}

std::string limitPropKey(int counter) {
    return "limitprop_" + std::to_string(counter);
}

kz::NumberTable readWheelTable() {
    constexpr std::size_t kDescriptionCell = 2;
    kz::NumberTable table;
    for (const auto& [line, cells] : kz::getDataFromCsv("config/turnrond.csv")) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // The description is text and is left out, so the later cells move down by one: cell 3
            // of the file becomes index 2 of the row.
            if (cell != kDescriptionCell)
                table[line].push_back(zuviru::stringToValue<int>(cells[cell]));
        }
    }
    return table;
}

} // namespace

GameData* GameData::getInstance() {
    static GameData data;
    return &data;
}

void GameData::loadSaveFile() {
    dataRead();
    dataRead2();
}

void GameData::dataSave() const {
    writeSaveFile(kSaveFile, toBytes());
    GCUserDefault* store = GCUserDefault::getInstance();
    // These copies have to be renewed with the file, since `dataRead` prefers them: a stale copy
    // would bring back an old number of diamonds.
    store->setIntegerForKey(kDiamondsKey, diamondNum);
    store->setIntegerForKey(kSoundKey, soundOn ? 1 : 0);
    store->save();
}

void GameData::dataRead() {
    if (!loadBytes(readSaveFile(kSaveFile)))
        dataReset();
    const GCUserDefault* store = GCUserDefault::getInstance();
    // Text from the store can hold any number, so it is brought into range here: -5 becomes 0.
    diamondNum = std::clamp(store->getIntegerForKey(kDiamondsKey, kStartDiamonds), 0, kMaxCount);
    soundOn = store->getIntegerForKey(kSoundKey, 1) == 1;
}

void GameData::dataReset() {
    // An empty file fails the size check, so the next start begins anew as well unless `dataSave`
    // runs before it.
    writeSaveFile(kSaveFile, "");
    resetProgress();
}

void GameData::dataSave2() const {
    // The file is these two ints in the machine's own byte order, 8 bytes in all. `dataRead2`
    // checks for that size and takes only the first.
    const int content[] = {firstPlayDay, mReservedAfterFirstPlayDay};
    writeSaveFile(kFirstDayFile, {reinterpret_cast<const char*>(content), sizeof content});
}

void GameData::dataRead2() {
    const std::string bytes = readSaveFile(kFirstDayFile);
    if (bytes.size() == sizeof firstPlayDay + sizeof mReservedAfterFirstPlayDay)
        std::memcpy(&firstPlayDay, bytes.data(), sizeof firstPlayDay);
    else
        dataReset2();
}

void GameData::dataReset2() {
    writeSaveFile(kFirstDayFile, "");
    firstPlayDay = 0;
    mReservedAfterFirstPlayDay = 1;
}

void GameData::configInit() {
    turnTable = readWheelTable();
    fillUpBasic = kz::getDataFromCsv2("config/fillup_basic.csv");
    fillUpProperty = kz::getDataFromCsv2("config/fillup_property.csv");
    fillUpScore = kz::getDataFromCsv2("config/fillup_score.csv");
    resetTable = kz::getDataFromReset("config/reset.txt");
    xialuoChess = kz::getDataFromReset("config/xialuo/chess.txt");
}

void GameData::InitLimitGift() {
    // The lists run in parallel: `chances` goes with `levels` by index, and `weights` and `counts`
    // with `props`. Props 6 to 9 correspond to the counters 0 to 3, so a further prop also needs a
    // larger `kLimitPropKinds`.
    limitGift = {.isOpen = true,
                 .levels = {4, 6, 8, 10, 12, 15, 18, 20},
                 .chances = {100, 100, 100, 100, 100, 100, 100, 100},
                 .props = {6, 7, 8, 9},
                 .weights = {25, 25, 25, 25},
                 .counts = {1, 1, 1, 1}};
}

void GameData::beginDay(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    // This number changes at midnight UTC, while `month` and `monthDay` change at local midnight.
    // At UTC+8 a new `today` begins at 08:00 local time.
    today = static_cast<int>(now / kSecondsPerDay);
    month = local.tm_mon;
    monthDay = local.tm_mday;

    // Any difference counts as a new day, also a clock that was set back.
    if (today != lastPlayDay) {
        lastPlayDay = today;
        levelGiftToday = levelWinToday = turnTimes = reserved3452 = 0;
        // 0 stands for a day not yet recorded. It is saved at once, so that later starts keep the
        // first day.
        if (firstPlayDay == 0) {
            firstPlayDay = today;
            dataSave2();
        }
    }

    // Example: after a sign-in on day 100 with a count of 3, day 101 keeps the count and day 102
    // sets it to 0. With a count of 7 it stays through day 100 and is 0 on day 101.
    const bool streakGoesOn = dailyClickDay == today - 1 && dailyClickCount != kSignInDays;
    if (dailyClickDay != today && !streakGoesOn) {
        dailyClickCount = 0;
        dataSave();
    }
}

int GameData::getLimitPropNum(int counter) const {
    return std::clamp(engine::userDefaults().integer(limitPropKey(counter)), 0, kMaxCount);
}

void GameData::changeLimitPropNum(int counter, int delta) {
    // The sum is stored unclamped and put in range by the next read: a stock of 1 changed by -3
    // stores -2 and reads as 0, from which the next change counts on.
    engine::userDefaults().setInteger(limitPropKey(counter), getLimitPropNum(counter) + delta);
}

void GameData::clearLimitPropNum() {
    for (int counter = 0; counter < kLimitPropKinds; ++counter)
        engine::userDefaults().setInteger(limitPropKey(counter), 0);
}

int GameData::getTgLevelPost() const {
    return engine::userDefaults().integer(kLevelsClearedKey);
}

void GameData::setTgLevelPost(int levels) {
    engine::userDefaults().setInteger(kLevelsClearedKey, levels);
}
