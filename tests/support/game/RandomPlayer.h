#pragma once

#include "tests/support/Chance.h"
#include "tests/support/game/GameTest.h"

namespace support {

/// Does anything at any moment: makes moves, presses whatever is there, pauses, restarts, closes videos, goes to the
/// background. It fails the test when a stock goes negative or a board stays locked with no page to leave by.
class RandomPlayer {
public:
    /// `openGame` brings back the screen under test when the player has strayed from it.
    RandomPlayer(HeadlessGame& game, Chance& chance, std::function<void()> openGame)
        : mGame(game), mChance(chance), mOpenGame(std::move(openGame)) {}

    void play(int actions);
    /// Presses buttons and the back key, and fails the test unless that leads to the menu.
    void findTheWayOut();

private:
    void act();
    [[nodiscard]] engine::Vec2 anyPoint();
    void makeAMove();
    void dragAPiece();
    void pressAButton();
    void followTheHand();
    void followTheDraggingHand();
    void dealWithVideo();
    void wait();
    void goToTheBackground();
    void hurryTheRewards();

    void checkStocks() const;
    void checkNotLocked();
    [[nodiscard]] bool isPageShown() const;

    HeadlessGame& mGame;
    Chance& mChance;
    std::function<void()> mOpenGame;
};

} // namespace support
