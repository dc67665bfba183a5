/*
 * Turns the player's progress into the save file's content and back by copying the object's raw
 * bytes, which makes the struct's layout the file format. The assertions hold that layout in place
 * at compile time. Both directions normalise flags and padding, and loading also mends the values
 * on a local copy before taking it over. A reset goes through modes, rewards and reserved members
 * in turn.
 */
#include "game/data/SaveBlock.h"

#include "game/data/SaveCheck.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

// With another byte order or other type sizes the same file would give different values.
static_assert(std::endian::native == std::endian::little && sizeof(int) == 4 && sizeof(bool) == 1);
// Copying bytes with `memcpy` needs a trivially copyable type, and `offsetof` is only sure to work
// on a standard-layout one.
static_assert(std::is_trivially_copyable_v<SaveBlock> && std::is_standard_layout_v<SaveBlock>);
static_assert(sizeof(SaveBlock) == SaveBlock::kFileSize);

// The total size alone would not notice two members that changed places, so offsets are fixed too.
// For `level`: 1 byte of flag, 3 of padding and 11 * 14 ints of 4 bytes make 620.
static_assert(offsetof(SaveBlock, tetrisData.level) == 620 && offsetof(SaveBlock, tetrisData.hongbaoTime) == 660);
static_assert(offsetof(SaveBlock, oneZeroData) == 664 && offsetof(_onezerodata, hongbaoTime) == 300);
static_assert(offsetof(SaveBlock, startData) == 968 && offsetof(_startdata, bestScore) == 420);
static_assert(offsetof(SaveBlock, angleData) == 1400 && offsetof(_angledate, giftGoal) == 364);
static_assert(offsetof(SaveBlock, fillIsSave) == 1772 && offsetof(SaveBlock, fillBestScore) == 2488);
static_assert(offsetof(SaveBlock, fillPreProp) == 2514 && offsetof(SaveBlock, fillGuideDone) == 2517);
static_assert(offsetof(SaveBlock, tetrisModelData) == 2520 && offsetof(_tetrismodeldata, lines) == 844);
static_assert(offsetof(SaveBlock, diamondNum) == 3380 && offsetof(SaveBlock, hongbaoNum) == 3404);
static_assert(offsetof(SaveBlock, soundOn) == 3416 && offsetof(SaveBlock, lastPlayDay) == 3436);
static_assert(offsetof(SaveBlock, turnNewDay) == 3440 && offsetof(SaveBlock, turnDay) == 3444);
static_assert(offsetof(SaveBlock, starGiftGoal) == 3456 && offsetof(SaveBlock, rankClaimedRound) == 3468);
static_assert(offsetof(SaveBlock, monthCardDay) == 3484 && offsetof(SaveBlock, monthCardMonth) == 3488);
static_assert(offsetof(SaveBlock, fillPropChoice) == 3492 && offsetof(SaveBlock, rankInvited) == 3495);

namespace {

/// A run of flags in the file, followed by padding up to the next int.
struct FlagRun {
    std::size_t offset;
    std::size_t count = 1;
};

// Each bool of the block has to be covered here, and each run has to start on a multiple of 4.
// Neighbouring flags form one run: the six from `fillFever` take bytes 2512 to 2517, and 2518 and
// 2519 are padding.
constexpr FlagRun kFlagRuns[] = {
    {offsetof(SaveBlock, tetrisData.isSave)},
    {offsetof(SaveBlock, tetrisData.guideDone)},
    {offsetof(SaveBlock, oneZeroData.isSave)},
    {offsetof(SaveBlock, oneZeroData.guideDone)},
    {offsetof(SaveBlock, startData.isSave)},
    {offsetof(SaveBlock, startData.guideDone)},
    {offsetof(SaveBlock, angleData.isSave)},
    {offsetof(SaveBlock, angleData.guideDone)},
    {offsetof(SaveBlock, fillIsSave)},
    {offsetof(SaveBlock, fillFever), 6},
    {offsetof(SaveBlock, tetrisModelData.isSave)},
    {offsetof(SaveBlock, tetrisModelData.guideDone)},
    {offsetof(SaveBlock, reserved3376)},
    {offsetof(SaveBlock, soundOn), 2},
    {offsetof(SaveBlock, turnNewDay)},
    {offsetof(SaveBlock, reserved3480), 3},
    {offsetof(SaveBlock, fillPropChoice), 5},
};

/// Makes every flag 0 or 1, since no other byte is a valid bool, and all padding 0.
std::string withCleanFlags(std::string image) {
    for (const auto [offset, count] : kFlagRuns) {
        std::size_t at = offset;
        // The image must have the full file size, which both callers see to.
        for (; at < offset + count; ++at)
            image[at] = image[at] != 0 ? 1 : 0;
        // For the run at `soundOn`, bytes 3416 and 3417 become 0 or 1, and then 3418 and 3419
        // become 0. A run that ended on a multiple of 4 would have nothing to clear.
        for (; at % sizeof(int) != 0; ++at)
            image[at] = 0;
    }
    return image;
}

// Takes any of the five record types, which are unrelated but share these three member names.
void resetRecord(auto& record) {
    record.isSave = false;
    record.guideDone = false;
    record.hongbaoTime = SaveBlock::kFirstHongbaoWait;
}

void resetModes(SaveBlock& block) {
    resetRecord(block.tetrisData);
    resetRecord(block.oneZeroData);
    resetRecord(block.startData);
    resetRecord(block.angleData);
    resetRecord(block.tetrisModelData);
    // The fill-up mode's members lie directly in the block instead of in a record, so
    // `resetRecord` cannot serve them.
    block.fillIsSave = block.fillGuideDone = false;
    block.fillPreProp = {};
    block.startData.bestScore = block.angleData.bestScore = block.fillBestScore = 0;
    block.tetrisModelData.bestScore = block.tetrisModelData.lines = 0;
    block.angleData.giftNum = block.starGiftNum = 0;
    block.angleData.giftGoal = block.starGiftGoal = SaveBlock::kFirstGiftGoal;
}

void resetRewards(SaveBlock& block) {
    block.diamondNum = SaveBlock::kStartDiamonds;
    block.propNum = {};
    block.newPropId = 0;
    block.hongbaoNum = block.starHongbaoNum = block.angleHongbaoNum = 0;
    block.dailyClickDay = block.dailyClickCount = 0;
    block.levelWinToday = block.levelGiftToday = block.lastPlayDay = 0;
    block.turnNewDay = true;
    block.turnDay = block.turnTimes = 0;
    block.monthCardDay = 0;
    // Months count from 0, so 0 would mean a claim in January.
    block.monthCardMonth = -1;
    block.rankClaimedRound = {};
    block.rankInvited = false;
}

void resetReserved(SaveBlock& block) {
    // Reserved members are written to the file like the rest, so a reset gives them fixed values
    // too, whatever an earlier load left in them.
    block.reserved2513 = block.reserved3376 = block.reserved3417 = true;
    block.reserved3400 = SaveBlock::kFirstHongbaoWait;
    block.reserved3452 = 0;
    block.reserved3480 = {};
    block.reserved3496 = false;
}

} // namespace

void SaveBlock::resetProgress() {
    resetModes(*this);
    resetRewards(*this);
    resetReserved(*this);
    soundOn = true;
}

std::string SaveBlock::toBytes() const {
    // Padding in memory has no definite value, so cleaning makes equal progress give equal bytes.
    // For a derived object such as `GameData`, only this base part is copied.
    return withCleanFlags(std::string(reinterpret_cast<const char*>(this), kFileSize));
}

bool SaveBlock::loadBytes(std::string_view bytes) {
    // The size is the only mark of a valid file; an empty or cut-off one is refused here.
    if (bytes.size() != kFileSize)
        return false;
    SaveBlock loaded;
    // Cleaned before the copy, since reading a bool whose byte is, say, 2 is undefined behaviour.
    std::memcpy(&loaded, withCleanFlags(std::string(bytes)).data(), kFileSize);
    // Works on the local copy, so the current progress is replaced only by mended values.
    mendImpossibleValues(loaded);
    *this = loaded;
    return true;
}
