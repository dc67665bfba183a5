/*
 * Turns the four tables in the game data into one FillUpConfig, or into nothing if any of them
 * fails its check. The properties are read first, because the tutorial and the layouts are checked
 * against the board size and number of colours found there. A refusal logs the table's name and
 * drops all that was read so far.
 */
#include "game/modes/tapgroup/FillUpConfig.h"

#include "game/data/GameData.h"
#include "game/modes/tapgroup/FillUpRules.h"
#include "sdk/core/Log.h"
#include "sdk/core/Text.h"

#include <algorithm>

namespace {

/// Two rows of headings come first.
constexpr int kFirstRow = 3;
constexpr int kLastScoreRow = 99;
constexpr int kMostCells = std::tuple_size_v<decltype(SaveBlock::fillBoard)>;

/// A row of a table.
struct Row {
    // Only a reference, so a Row must not outlive its table.
    const kz::CellTable& table;
    int number;

    // Asked before any cell is read, so that a missing cell refuses the table instead of reaching
    // at().
    [[nodiscard]] bool has(std::string_view columns) const {
        return std::ranges::all_of(columns, [this](char column) { return table.contains({number, column}); });
    }
    [[nodiscard]] const std::string& text(char column) const { return table.at({number, column}); }
    [[nodiscard]] int whole(char column) const { return zuviru::stringToValue<int>(text(column)); }
    [[nodiscard]] float real(char column) const { return zuviru::stringToValue<float>(text(column)); }
};

bool readProperties(const kz::CellTable& table, FillUpConfig& config) {
    const Row row{table, kFirstRow};
    if (!row.has("ABCEFG"))
        return false;
    config.colNum = row.whole('A');
    config.rowNum = row.whole('B');
    config.startTime = row.whole('C');
    config.colourNum = row.whole('F');
    // Dividing avoids an overflow of colNum * rowNum, and rowNum > 0 is tested first to keep zero
    // out of the division. With room for 100 cells, 9 rows allow 11 columns.
    return config.colNum > 0 && config.rowNum > 0 && config.colNum <= kMostCells / config.rowNum &&
           config.startTime > 0 && fillup::isColour(config.colourNum);
}

// The other cells of the tutorial board draw their colours from above kTutorialColour, so at least
// one such colour must exist.
bool holdsTutorial(const FillUpConfig& config) {
    const Cell highest = fillup::kTutorialPair.back();
    return highest.col < config.colNum && highest.row < config.rowNum && config.colourNum > fillup::kTutorialColour;
}

bool readStages(const kz::CellTable& table, FillUpConfig& config) {
    int number = kFirstRow;
    // Sheet rows 3, 4 and 5 fill stages 0, 1 and 2.
    for (FillUpStage& stage : config.stages) {
        const Row row{table, number++};
        if (!row.has("BCDEFHIJ"))
            return false;
        stage = {.popNum = row.whole('B'),
                 .multiple = row.whole('C'),
                 .eliminateTime = row.real('D'),
                 .multipleTime = row.whole('E'),
                 .randList = kz::getIntByString(row.text('F')),
                 .lightFactor = row.real('H')};
        // An empty list would leave nothing to draw from, and a multiplier of 0 would wipe out the
        // points and be a divisor in the score's pop-up.
        if (stage.popNum < 1 || stage.multiple < 1 || stage.randList.empty())
            return false;
    }
    return true;
}

// Every row from 3 to 99 must be there; one gap refuses the table. If a size occurs twice, the
// later row wins.
bool readScores(const kz::CellTable& table, FillUpConfig& config) {
    for (int number = kFirstRow; number <= kLastScoreRow; ++number) {
        const Row row{table, number};
        if (!row.has("AB"))
            return false;
        config.scoreTable[row.whole('A')] = row.whole('B');
    }
    return true;
}

bool readLayouts(const kz::NumberTable& layouts, FillUpConfig& config) {
    config.resetLayouts = layouts;
    const auto fillsBoard = [cells = config.colNum * config.rowNum](const auto& layout) {
        const std::vector<int>& digits = layout.second;
        // An empty layout passes. Otherwise an 8 by 8 board needs at least 64 digits, of which the
        // first 64 must be colours; further ones are not looked at. The length is tested first so
        // that begin() + cells stays inside the list.
        return digits.empty() ||
               (std::ssize(digits) >= cells && std::all_of(digits.begin(), digits.begin() + cells, fillup::isColour));
    };
    return !layouts.empty() && std::ranges::all_of(layouts, fillsBoard);
}

std::nullopt_t refuse(const char* table) {
    zuviru::logError("game", "The fill-up mode cannot be played by the table %s", table);
    return std::nullopt;
}

} // namespace

std::optional<FillUpConfig> FillUpConfig::read(const GameData& data) {
    FillUpConfig config;
    if (!readProperties(data.fillUpProperty, config) || (!data.fillGuideDone && !holdsTutorial(config)))
        return refuse("config/fillup_property.csv");
    if (!readStages(data.fillUpBasic, config))
        return refuse("config/fillup_basic.csv");
    if (!readScores(data.fillUpScore, config))
        return refuse("config/fillup_score.csv");
    if (!readLayouts(data.resetTable, config))
        return refuse("config/reset.txt");
    return config;
}

int FillUpConfig::pointsFor(int blocks) const {
    const auto found = scoreTable.find(blocks);
    return found == scoreTable.end() ? 0 : found->second;
}
