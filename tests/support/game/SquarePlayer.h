#pragma once

#include "game/modes/drag/SquareManage.h"
#include "tests/support/game/GameTest.h"

namespace support {

/// Plays either game of the 8 x 8 board with a finger.
class SquarePlayer {
public:
    using Tray = std::array<_SHAPE_INDEX, SquareManage::kSlots>;

    explicit SquarePlayer(HeadlessGame& game) : mGame(game) {}

    /// Leaves a game to resume, whose board has a block wherever `isFilled` says so.
    void saveGame(const std::function<bool(Cell)>& isFilled, const Tray& tray, int score = 0, int target = 300);
    /// Leaves a game that `lose` ends in one move.
    void saveHopelessGame();

    /// Picks a piece up and holds its origin over a cell.
    void hold(int slot, Cell origin);
    void drop(int slot, Cell origin);
    /// Drops it, and waits until another move can be made or the game is lost.
    void move(int slot, Cell origin);
    /// The slot and origin of the move that fills the most lines, and otherwise of the lowest one.
    [[nodiscard]] std::pair<int, Cell> findAGoodMove() const;
    void makeAGoodMove();
    void lose();

    [[nodiscard]] SquareManage& manager() const { return *mGame.manager<SquareManage>(); }
    [[nodiscard]] bool hasLost() const { return manager().mState == _GAME_STATE::Failed; }
    /// `kNoShape` for an empty slot.
    [[nodiscard]] Tray tray() const;

private:
    HeadlessGame& mGame;
};

} // namespace support
