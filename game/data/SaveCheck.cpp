#include "game/data/SaveCheck.h"

#include <algorithm>

namespace {

struct Range {
    int lowest;
    int highest;

    [[nodiscard]] bool holds(int value) const { return value >= lowest && value <= highest; }
    [[nodiscard]] bool holdsAll(const auto& values) const {
        return std::ranges::all_of(values, [this](int value) { return holds(value); });
    }
    void clamp(int& value) const { value = std::clamp(value, lowest, highest); }
};

constexpr int kNone = -1;
constexpr Range kCounts{0, SaveBlock::kMaxCount};
constexpr Range kLevels{0, 10000};
constexpr Range kWellCells{0, 9};
constexpr Range kWellShapes{kNone, 9};
constexpr int kRowsAboveWell = 4; ///< Rising rows can push the falling piece over the top.
constexpr Range kSquareCells{0, 18};
constexpr Range kSquareShapes{kNone, 17};
constexpr Range kSquareAngles{kNone, 3};
constexpr Range kStarColours{0, 5};
constexpr Range kHexagonCells{0, 17};
constexpr Range kHexagonTypes{1, 17};
constexpr Range kFillUpCells{0, 12};
constexpr Range kFillUpStages{0, 2};
constexpr Range kHongbaoNums{0, SaveBlock::kMaxHongbaoNum};
constexpr Range kStreaks{0, SaveBlock::kSignInDays};
constexpr Range kNewPropIds{0, 4};

bool hasPossibleScore(const auto& record) {
    return kLevels.holds(record.level) && kCounts.holds(record.score) && kCounts.holds(record.target);
}

template <typename Well>
bool isPlayableWell(const Well& record) {
    const bool pieceIsInside =
        Range{0, Well::kColumns - 1}.holds(record.col) && Range{0, Well::kRows + kRowsAboveWell}.holds(record.row);
    return kWellCells.holdsAll(record.board) && kWellShapes.holds(record.shape) && kWellShapes.holdsAll(record.next) &&
           (record.shape == kNone || pieceIsInside);
}

bool isPlayable(const _onezerodata& record) {
    return kSquareCells.holdsAll(record.board) && kSquareShapes.holdsAll(record.shape) &&
           kSquareAngles.holdsAll(record.angle);
}

bool isPlayable(const _startdata& record) {
    return std::ranges::all_of(record.board, [](int cell) {
        return kStarColours.holds(cell >= _startdata::kLimitStarMark ? cell - _startdata::kLimitStarMark : cell);
    });
}

bool isPlayable(const _angledate& record) {
    return kHexagonCells.holdsAll(record.board) && kHexagonTypes.holdsAll(record.type);
}

void dropUnplayableGames(SaveBlock& block) {
    block.tetrisData.isSave &= isPlayableWell(block.tetrisData) && hasPossibleScore(block.tetrisData);
    block.tetrisModelData.isSave &= isPlayableWell(block.tetrisModelData) && hasPossibleScore(block.tetrisModelData);
    block.oneZeroData.isSave &= isPlayable(block.oneZeroData) && hasPossibleScore(block.oneZeroData);
    block.startData.isSave &= isPlayable(block.startData) && hasPossibleScore(block.startData);
    block.angleData.isSave &= isPlayable(block.angleData) && hasPossibleScore(block.angleData);
    block.fillIsSave &= kFillUpCells.holdsAll(block.fillBoard) &&
                        kCounts.holdsAll(std::array{block.fillScore, block.fillTime, block.fillStageNum}) &&
                        kLevels.holds(block.fillMultiple);
}

void mendGift(int& collected, int& goal) {
    kCounts.clamp(collected);
    if (goal < 1 || goal > kCounts.highest)
        goal = SaveBlock::kFirstGiftGoal;
}

void mendCounters(SaveBlock& block) {
    for (int& stock : block.propNum)
        kCounts.clamp(stock);
    for (int* count : {&block.diamondNum, &block.dailyClickDay, &block.levelWinToday, &block.turnTimes,
                       &block.startData.levelStartScore, &block.tetrisModelData.lines, &block.tetrisData.hongbaoTime,
                       &block.oneZeroData.hongbaoTime, &block.startData.hongbaoTime, &block.angleData.hongbaoTime,
                       &block.tetrisModelData.hongbaoTime})
        kCounts.clamp(*count);
    kHongbaoNums.clamp(block.hongbaoNum);
    kHongbaoNums.clamp(block.starHongbaoNum);
    kHongbaoNums.clamp(block.angleHongbaoNum);
    kStreaks.clamp(block.dailyClickCount);
    kFillUpStages.clamp(block.fillStage);
    kNewPropIds.clamp(block.newPropId);
    mendGift(block.starGiftNum, block.starGiftGoal);
    mendGift(block.angleData.giftNum, block.angleData.giftGoal);
}

} // namespace

void mendImpossibleValues(SaveBlock& block) {
    dropUnplayableGames(block);
    mendCounters(block);
}
