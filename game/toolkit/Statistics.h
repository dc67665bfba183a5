#pragma once

// What the screens report to analytics. They pass a number, and the event texts are kept here.
// A number that has no text sends nothing.

namespace kz {

/// The buttons of the menu, the in-game scene and the modes.
enum class Click {
    Wheel = 1,
    FreeDiamonds,
    Leaderboard,
    SignIn,
    EnterStars,
    EnterHexagon,
    EnterSquare,
    EnterFalling,
    EnterFillUp,
    StarsRedPacket,
    StarsFreeDiamonds,
    StarsRevive,
    StarsVideoRevive,
    HexagonRedPacket,
    HexagonFreeDiamonds,
    HexagonRevive,
    HexagonVideoRevive,
    SquareRevive,
    SquareVideoRevive,
    FallingRevive,
    FallingVideoRevive,
    FillUpRevive,
    FillUpVideoRevive,
    SkipTutorial,
    FillUpProp1,
    FillUpProp2,
    FillUpProp3,
    FillUpCancel,
    FillUpStart,
    Messenger,
    SquareRedPacket,
    FallingRedPacket,
    PauseStars,
    PauseHexagon,
    PauseSquare,
    PauseFalling,
    PauseFillUp,
    PauseOneZero,
    // No button sends these two: the fail page of Three at a Time counts its revive as `FallingRevive`.
    OneZeroRevive,
    OneZeroVideoRevive,
    EnterOneZero,
    StarsScreen = 109,
};

/// The buttons of the button-driven falling-block screen.
enum class WellClick {
    Home = 1,
    Pause,
    Diamonds,
    PauseExit,
    PauseRestart,
    PauseClose,
    FailRestart,
    FailRevive,
    FailClose,
};

/// What diamonds are spent on.
enum class Purchase {
    StarsBomb = 1,
    StarsPaint,
    StarsShuffle,
    StarsMeteor,
    HexagonRefresh,
    HexagonMeteor,
    FillUpRevive,
    HexagonRevive,
    StarsRevive,
    FallingRevive,
    SquareRevive,
};

enum class LevelPhase { Started = 1, Finished, Failed };

/// The player's answer when asked to rate the game.
enum class Rating { Good = 1, Bad, Refused };

void clickUMCount(Click id);
void xialuoUMCount(WellClick id);
/// The buttons, 1 to 33, of a board-game screen.
void chessUMCount(int id);
void consumeUMCount(Purchase id);

/// Reports a level under the name that the current mode gives its levels.
void levelUMCount(int level, LevelPhase phase);
/// Reports the end of a level of the level map.
void tgLevelUMCount(int level, bool won);

void starUMCount(Rating choice);
void pushUMCount();

} // namespace kz
