/*
 * Answers questions about the mode now set in gameData(): its traits, where its best score lies,
 * and how to drop its saved game. The mode is read anew at each call, so an answer holds only
 * until the mode changes. A new mode may need an entry in the table and a case in both functions
 * below it.
 */
#include "game/scenes/ModeTable.h"

#include "game/data/GameData.h"
#include "game/leaderboard/InfoData.h"

#include <algorithm>

namespace {

using enum kz::Click;
using kz::Purchase;

// The level map has no numbers of its own for these: its restart is counted as an entry into Fill Up, and the diamonds
// of its revive as those of Fill Up's.
constexpr kz::Click kLevelsRestart = EnterFillUp;
constexpr Purchase kLevelsRevivePurchase = Purchase::FillUpRevive;

// The clicks stand in the order enter, restart, pause, revive. Levels must stay the last entry,
// because currentMode falls back on it; it borrows the numbers of Stars for entering, pausing and
// reviving.
constexpr ModeTraits kModes[] = {
    {"animation/background_1010", GameMode::Falling, 0, 0.6f, //
     EnterFalling, EnterFalling, PauseFalling, FallingRevive, Purchase::FallingRevive},
    {"animation/background_1010", GameMode::Square, 0, 0.6f, //
     EnterSquare, EnterSquare, PauseSquare, SquareRevive, Purchase::SquareRevive},
    {"animation/background_star", GameMode::Stars, 101, 0.8f, //
     StarsScreen, EnterStars, PauseStars, StarsRevive, Purchase::StarsRevive},
    {"animation/background_angle", GameMode::Hexagon, kHexagonList, 0.8f, //
     EnterHexagon, EnterHexagon, PauseHexagon, HexagonRevive, Purchase::HexagonRevive},
    {"animation/background_jixian", GameMode::FillUp, kFillUpList, 0, //
     EnterFillUp, EnterFillUp, PauseFillUp, FillUpRevive, Purchase::FillUpRevive},
    {"animation/background_tglevel", GameMode::Levels, 0, 0.6f, //
     EnterStars, kLevelsRestart, PauseStars, StarsRevive, kLevelsRevivePurchase},
};

} // namespace

const ModeTraits& currentMode() {
    // The search stops one short of the end. If none of the entries before the last matches, the
    // result points at the last one, which can still be read; Levels is found this way, and so is
    // FallingButtons.
    return *std::ranges::find(std::begin(kModes), std::end(kModes) - 1, gameData().gameMode, &ModeTraits::mode);
}

int* currentBestScore() {
    GameData& data = gameData();
    // These cases have to be the same modes that have a rank list in kModes, or isRanked() and
    // this pointer would disagree.
    switch (data.gameMode) {
    case GameMode::Stars:
        return &data.startData.bestScore;
    case GameMode::Hexagon:
        return &data.angleData.bestScore;
    case GameMode::FillUp:
        return &data.fillBestScore;
    default:
        return nullptr;
    }
}

void forgetSavedGame() {
    GameData& data = gameData();
    // Falling has a save to drop only under kTapToPlace; with another control type no branch
    // applies and nothing changes. The branches clear just the flag and leave the other saved
    // values as they are.
    if (data.gameMode == GameMode::Falling && data.controlType == GameData::kTapToPlace)
        data.tetrisData.isSave = false;
    else if (data.gameMode == GameMode::Square)
        data.oneZeroData.isSave = false;
    else if (data.gameMode == GameMode::Stars)
        data.startData.isSave = false;
    else if (data.gameMode == GameMode::Hexagon)
        data.angleData.isSave = false;
    else if (data.gameMode == GameMode::FillUp)
        data.fillIsSave = false;
}
