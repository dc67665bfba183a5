#pragma once

// The player's progress, laid out exactly as it lies in "savadata.dat". The file has no version field, so no member
// here may move, and the reserved ones keep their places. Boards are indexed column * rows + row, row 0 at the bottom.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// Resume record of the tap-to-place falling-block mode.
struct _tetrisdata {
    static constexpr int kColumns = 11;
    static constexpr int kRows = 14;

    bool isSave = false; ///< The record holds a game to resume.
    std::array<int, std::size_t{kColumns} * kRows> board{};
    int level = 0;
    int score = 0;
    int target = 0;
    int shape = 0; ///< Of the falling piece; -1 when there is none.
    int col = 0;
    int row = 0;
    std::array<int, 3> next{};
    bool guideDone = false; ///< The tutorial was finished or skipped.
    int hongbaoTime = 0;    ///< Seconds left until the mode's next red packet.
};

/// Resume record that the two square drag boards share.
struct _onezerodata {
    static constexpr int kSide = 8;

    bool isSave = false;
    std::array<int, std::size_t{kSide} * kSide> board{};
    int level = 0;
    int score = 0;
    int target = 0;
    std::array<int, 3> shape{}; ///< Of the tray's pieces; -1 for an empty slot, as is its angle.
    std::array<int, 3> angle{};
    bool guideDone = false;
    int hongbaoTime = 0;
};

/// Resume record of star popping.
struct _startdata {
    static constexpr int kSide = 10;
    static constexpr int kLimitStarMark = 100; ///< Added to the colour of the cell that holds the limited-prop star.

    bool isSave = false;
    std::array<int, std::size_t{kSide} * kSide> board{};
    int level = 0;
    int score = 0;
    int target = 0;
    int levelStartScore = 0;
    int bestScore = 0;
    bool guideDone = false;
    int hongbaoTime = 0; ///< Shared with the level map.
};

/// Resume record of the hexagon mode: an axial grid, of which 61 cells are on the board.
struct _angledate {
    static constexpr int kSide = 9;

    bool isSave = false;
    std::array<int, std::size_t{kSide} * kSide> board{};
    int level = 0;
    int score = 0;
    int target = 0;
    std::array<int, 3> type{}; ///< Of the tray's pieces.
    int bestScore = 0;
    bool guideDone = false;
    int giftNum = 0;  ///< Cells cleared toward the next gift box.
    int giftGoal = 0; ///< Cells that the next gift box needs.
    int hongbaoTime = 0;
};

/// Resume record of the button-driven falling-block screen.
struct _tetrismodeldata {
    static constexpr int kColumns = 10;
    static constexpr int kRows = 20;

    bool isSave = false;
    std::array<int, std::size_t{kColumns} * kRows> board{};
    int level = 0;
    int score = 0;
    int target = 0;
    int shape = 0;
    int col = 0;
    int row = 0;
    std::array<int, 3> next{};
    int bestScore = 0;
    int lines = 0; ///< Rows cleared in the game.
    bool guideDone = false;
    int hongbaoTime = 0;
};

/// Everything that "savadata.dat" holds.
struct SaveBlock {
    static constexpr std::size_t kFileSize = 3500;
    static constexpr int kStartDiamonds = 3;
    static constexpr int kFirstHongbaoWait = 180;
    static constexpr int kMaxHongbaoNum = 6;
    static constexpr int kFirstGiftGoal = 50;
    static constexpr int kSignInDays = 7;
    /// More than any play leads to, and far enough below the largest int to count on from.
    static constexpr int kMaxCount = 1'000'000'000;

    _tetrisdata tetrisData;
    _onezerodata oneZeroData;
    _startdata startData;
    _angledate angleData;

    // The fill-up mode.
    bool fillIsSave = false;
    std::array<int, 175> fillBoard{};
    int fillScore = 0;
    int fillTime = 0; ///< Seconds left.
    int fillPick = 0; ///< The value drawn from the stage's list.
    int fillBestScore = 0;
    int fillStage = 0;    ///< 0 to 2.
    int fillStageNum = 0; ///< Groups popped in the stage.
    int fillMultiple = 0;
    int fillMultipleTime = 0;
    int fillEliminateTime = 0; ///< Seconds left of the combo.
    bool fillFever = false;    ///< The bar was filled at the last stage.
    bool reserved2513 = false;
    std::array<bool, 3> fillPreProp{}; ///< The pre-game props of the saved game.
    bool fillGuideDone = false;

    _tetrismodeldata tetrisModelData;

    bool reserved3376 = false;
    int diamondNum = 0;
    std::array<int, 4> propNum{}; ///< The stock of props 1 to 4.
    int reserved3400 = 0;
    int hongbaoNum = 0;      ///< Red packets claimed in all modes together, which picks the next wait.
    int starHongbaoNum = 0;  ///< Red packets claimed in star popping.
    int angleHongbaoNum = 0; ///< Red packets claimed in the hexagon mode.
    bool soundOn = false;
    bool reserved3417 = false;
    int dailyClickDay = 0;   ///< Day number of the last sign-in.
    int dailyClickCount = 0; ///< The sign-in streak.
    int levelWinToday = 0;
    int levelGiftToday = 0;
    int lastPlayDay = 0;
    bool turnNewDay = false; ///< The lucky wheel has not been spun on this day.
    int turnDay = 0;         ///< Day number of the wheel's last spin.
    int turnTimes = 0;       ///< Spins of the wheel today.
    int reserved3452 = 0;
    int starGiftGoal = 0;                  ///< Popped stars that the next star gift needs.
    int starGiftNum = 0;                   ///< Stars popped toward it.
    int newPropId = 0;                     ///< The prop that a gift granted last, marked as new until used; 0 for none.
    std::array<int, 3> rankClaimedRound{}; ///< The prize round already claimed on each leaderboard list.
    std::array<bool, 3> reserved3480{};
    int monthCardDay = 0;                 ///< Day of the month of the monthly card's last claim.
    int monthCardMonth = 0;               ///< Its month, from 0; -1 for never.
    std::array<bool, 3> fillPropChoice{}; ///< The pre-game props chosen for the next fill-up game.
    bool rankInvited = false;             ///< The invitation to the leaderboard has been shown.
    bool reserved3496 = false;

    /// The player's stock of a kind of reward: 0 is diamonds, 1 to 4 are the props.
    [[nodiscard]] int& stockOf(int kind) { return kind == 0 ? diamondNum : propNum.at(kind - 1); }

    /// Gives a new player's values. Boards and scores of unsaved records stay as they are.
    void resetProgress();

    /// The content of the save file.
    [[nodiscard]] std::string toBytes() const;

    /// Takes over the content of a save file, less whatever no game could have written.
    /// False, and nothing changed, when `bytes` is not of the file's size.
    bool loadBytes(std::string_view bytes);
};
