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
    block.tetrisData.isSave &= isPlayableWell(block.tetrisData);
    block.tetrisModelData.isSave &= isPlayableWell(block.tetrisModelData);
    block.oneZeroData.isSave &= isPlayable(block.oneZeroData);
    block.startData.isSave &= isPlayable(block.startData);
    block.angleData.isSave &= isPlayable(block.angleData);
    block.fillIsSave &= kFillUpCells.holdsAll(block.fillBoard);
}

void mendGift(int& collected, int& goal) {
    collected = std::max(collected, 0);
    if (goal < 1)
        goal = SaveBlock::kFirstGiftGoal;
}

void mendCounters(SaveBlock& block) {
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
