#pragma once

#include "engine/base/Geometry.h"
#include "game/data/GameMode.h"
#include "game/data/SaveBlock.h"
#include "game/data/TableReaders.h"

#include <cstdint>
#include <ctime>
#include <vector>

/// When the limited-prop gift of star popping is offered, and what it holds.
struct LimitGift {
    static constexpr int kFirstPropId = 6; ///< The prop of this id has counter 0.

    bool isOpen = false;
    std::vector<int> levels;  ///< The levels on which it may be offered,
    std::vector<int> chances; ///< and the chance on each, in percent.
    std::vector<int> props;   ///< The props that it may hold,
    std::vector<int> weights; ///< the weight of each in the draw,
    std::vector<int> counts;  ///< and how many of each it gives.
};

/// The state of the game, which every screen reads and writes directly: the saved progress that it derives from, and
/// what only lasts for this run. Engine thread only.
class GameData : public SaveBlock {
public:
    // The values of `language`.
    static constexpr int kDefaultLanguage = 1; ///< The "_Z" set of texts, pictures and sounds.
    static constexpr int kSecondLanguage = 2;  ///< The "_Y" set, and the files without a suffix.

    /// The `controlType` in which the player taps where the falling piece shall land.
    static constexpr int kTapToPlace = 2;

    static constexpr int kLimitPropKinds = 4;

    static GameData* getInstance();

    /// Reads both save files. One that is missing or of the wrong size starts anew.
    void loadSaveFile();

    // "savadata.dat". The diamonds and the sound setting are mirrored in `GCUserDefault`, which wins on reading.
    void dataSave() const;
    void dataRead();
    void dataReset();

    // "savadata2.dat", which holds the day of the first start.
    void dataSave2() const;
    void dataRead2();
    void dataReset2();

    /// Reads the configuration tables.
    void configInit();
    void InitLimitGift();

    /// Sets the calendar, starts the daily counters anew on a new day, and ends a broken or finished sign-in streak.
    void beginDay(std::time_t now);

    // The player's stock of each limited prop, by counter from 0.
    [[nodiscard]] int getLimitPropNum(int counter) const;
    void changeLimitPropNum(int counter, int delta);
    void clearLimitPropNum();

    // The number of levels cleared on the level map.
    [[nodiscard]] int getTgLevelPost() const;
    void setTgLevelPost(int levels);

    GameMode gameMode = GameMode::Falling;
    int controlType = 0;
    int language = 0;
    bool isGuiding = false; ///< A tutorial or a gift holds the screen, and the pause and fail pages stay shut.

    int bannerHeight = 0;     ///< Design units kept free for the banner at the bottom; boards and trays stand on it.
    int notchHeight = 0;      ///< Design units kept free at the top of a tall or notched screen.
    engine::Vec2 fallNodePos; ///< Where the background of the button-driven well has its node "Node_1",
    engine::Vec2 fallBasePos; ///< and its floor.

    int today = 0;    ///< Whole days since 1970, in UTC.
    int month = 0;    ///< Local, from 0.
    int monthDay = 0; ///< Local, from 1.
    int firstPlayDay = 0;
    std::int64_t gameStartTime = 0;    ///< Seconds since 1970 when a game was last started,
    std::int64_t rankDownloadTime = 0; ///< and when the leaderboard was last downloaded.

    int menuEnterCount = 0;     ///< Main menus shown in this run.
    std::vector<int> modeOrder; ///< The order of the menu's mode buttons.
    bool agreementAccepted = false;
    bool canOpenVideo = false;      ///< False while a video that a pop-up page opened is running.
    bool restartBanner = false;     ///< A game was restarted from a page, so the next gift shows the restart banner.
    bool skipLevelWinAd = false;    ///< The next level-up shows no ad.
    std::array<int, 3> rankRound{}; ///< The current prize round of each leaderboard list.

    kz::NumberTable turnTable; ///< The lucky wheel's rows: id, kind of reward, least, most, weight in percent.
    kz::CellTable fillUpBasic;
    kz::CellTable fillUpProperty;
    kz::CellTable fillUpScore;
    kz::NumberTable resetTable;  ///< The boards that the fill-up mode's reset prop lays out.
    kz::NumberTable xialuoChess; ///< The tutorial board of the button-driven well.
    LimitGift limitGift;

private:
    int mReservedAfterFirstPlayDay = 0;
};

/// Short for `*GameData::getInstance()`.
[[nodiscard]] inline GameData& gameData() {
    return *GameData::getInstance();
}
