#pragma once

#include "game/data/GameMode.h"
#include "game/toolkit/Statistics.h"

/// What the in-game scene does differently for a mode.
struct ModeTraits {
    const char* background; ///< The layout's name, without its language suffix.
    GameMode mode;
    int rankList;     ///< The leaderboard list of a mode whose best score the scene keeps; otherwise 0.
    float scoreDelay; ///< How long the mode's points take to fly to the score.
    kz::Click enter, restart, pause, revive;
    kz::Purchase revivePurchase;

    [[nodiscard]] bool isRanked() const { return rankList != 0; }
};

/// Those of `GameData::gameMode`. A mode that has a screen of its own gets the last entry's.
[[nodiscard]] const ModeTraits& currentMode();

/// Where the best score of the current mode is saved; null unless it is ranked.
[[nodiscard]] int* currentBestScore();

/// Makes the current mode begin a new game next time.
void forgetSavedGame();
