/*
 * Turns the numbers that screens report into analytics events. Each public function looks its id
 * up in a constant table through rowOf, which gives null for an id outside the table, and then
 * nothing is sent. Button presses end in one shared "ButtonClick" event, while purchases, levels
 * and ratings use calls of their own. Level names also depend on the game mode that is current at
 * the time of the call.
 */
#include "game/toolkit/Statistics.h"

#include "game/data/GameData.h"
#include "sdk/tj/DataTJManager.h"

#include <string>

using zuviru::EventAttributes;
using zuviru::tj::DataTJManager;

namespace kz {
namespace {

// The reports' readers know these texts: they are not ours to change. Each table is in the order of its ids.

constexpr const char* kButtons[] = {"tap_mfcj",
                                    "tap_mfzs",
                                    "tap_rank",
                                    "tap_sign",
                                    "ui_star",
                                    "ui_angle",
                                    "ui_drop",
                                    "ui_challenge",
                                    "ui_jelly",
                                    "star_qhb",
                                    "star_mfzs",
                                    "star_relive",
                                    "star_video_relive",
                                    "angle_qhb",
                                    "angle_mfzs",
                                    "angle_relive",
                                    "angle_video_relive",
                                    "drop_relive",
                                    "drop_video_relive",
                                    "challenge_relive",
                                    "challenge_video_relive",
                                    "jelly_relive",
                                    "jelly_video_relive",
                                    "jelly_guide_ignore",
                                    "fillup_prop1",
                                    "fillup_prop2",
                                    "fillup_prop3",
                                    "jelly_cancel",
                                    "jelly_start",
                                    "weixin",
                                    "tuodong_qhb",
                                    "fangkuai_qhb",
                                    "pause_jd",
                                    "pause_lj",
                                    "pause_td",
                                    "pause_fk",
                                    "pause_jx",
                                    "pause_onezero",
                                    "onezero_relive",
                                    "onezero_video_relive",
                                    "ui_1010_hok"};

constexpr const char* kWellButtons[] = {"xialuo_zhuye",         "xialuo_pause",         "xialuo_diamond",
                                        "xialuo_pause_tuichu",  "xialuo_pause_restart", "xialuo_pause_cha",
                                        "xialuo_faild_restart", "xialuo_faild_fuhuo",   "xialuo_faild_cha"};

// Callers pass plain numbers here, with no enum to check them, so moving a row silently changes
// what a number reports.
constexpr const char* kChessButtons[] = {
    "chess_zgxq",           "chess_level_fanhui", "chess_level_1",       "chess_level_2",       "chess_level_3",
    "chess_level_4",        "chess_level_5",      "chess_level_dudang",  "chess_level_help",    "chess_help_fanhui",
    "chess_help_sure",      "chess_game_help",    "chess_game_dudang",   "chess_game_cundang",  "chess_game_huiqi",
    "chess_game_tishi",     "chess_game_pause",   "chess_dudang_dudang", "chess_dudang_cancel", "chess_cundang_cundang",
    "chess_cundang_cancel", "chess_pause_cxzc",   "chess_pause_hzcd",    "chess_pause_cxks",    "chess_fail_cxks",
    "chess_fail_sphq",      "chess_fail_fanhui",  "chess_success_cxks",  "chess_success_ggnd",  "chess_success_fanhui",
    "chess_peace_cxks",     "chess_peace_sphq",   "chess_peace_fanhui"};

struct PricedItem {
    const char* name;
    double diamonds;
};

// The rows follow Purchase, whose values start at 1: HexagonMeteor is 6 and finds "angle_meteor"
// at 50 diamonds. The price sent is the one written here, not what the player was charged, so a
// new price in the game has to be repeated in this table.
constexpr PricedItem kItems[] = {{"star_bomb", 10},        {"star_change", 10},  {"star_refush", 10},
                                 {"star_meteor", 50},      {"angle_refush", 10}, {"angle_meteor", 50},
                                 {"jelly_relive", 10},     {"angle_relive", 10}, {"star_relive", 10},
                                 {"challenge_relive", 10}, {"drop_relive", 10}};

constexpr const char* kRatings[] = {"good", "bad", "refuse"};

// Indexed by the game mode itself, which counts from 0, unlike the ids of the other tables.
constexpr const char* kLevelPrefixesByMode[] = {"challenge_", "drop_", "star_", "angle_", "jelly_", "xialuo_"};

/// The row of `id` in a table whose ids begin at `firstId`; null outside the table.
template <typename Row, int Size>
const Row* rowOf(const Row (&table)[Size], auto id, int firstId = 1) {
    // The array's size is deduced, so an added row widens the range by itself. For the 41 rows of
    // kButtons, id 41 gives index 40, the last one, while 0 and 42 give null. The lower bound is
    // tested first, which keeps a negative index from passing the second test.
    const int number = static_cast<int>(id);
    return number >= firstId && number - firstId < Size ? &table[number - firstId] : nullptr;
}

// Takes a pointer to a table row, itself a string pointer, so that null can stand for an id
// without a text.
void reportButton(const char* const* name) {
    if (name)
        DataTJManager::event(*name, "ButtonClick");
}

} // namespace

void clickUMCount(Click id) {
    // StarsScreen is 109, far beyond the end of kButtons, so rowOf would give null and the event
    // would be lost. Its text is kept apart instead of padding the table. The address of this
    // local is used only during the call.
    constexpr const char* kStarsScreen = "ui_xingxing";
    reportButton(id == Click::StarsScreen ? &kStarsScreen : rowOf(kButtons, id));
}

void xialuoUMCount(WellClick id) {
    reportButton(rowOf(kWellButtons, id));
}

void chessUMCount(int id) {
    reportButton(rowOf(kChessButtons, id));
}

void consumeUMCount(Purchase id) {
    // Each call reports one item; nothing here takes diamonds from the player.
    if (const PricedItem* item = rowOf(kItems, id))
        DataTJManager::use(item->name, 1, item->diamonds);
}

void levelUMCount(int level, LevelPhase phase) {
    // Mode 2 with level 15 gives "star_15". The name is built anew for each phase, so a level's
    // start and its end match only if the mode has not changed in between. A mode outside 0 to 5
    // reports nothing.
    const auto* prefix = rowOf(kLevelPrefixesByMode, GameData::getInstance()->gameMode, 0);
    if (!prefix)
        return;
    const std::string name = *prefix + std::to_string(level);
    switch (phase) {
    case LevelPhase::Started:
        return DataTJManager::startLevel(name.c_str());
    case LevelPhase::Finished:
        return DataTJManager::finishLevel(name.c_str(), "");
    case LevelPhase::Failed:
        return DataTJManager::failLevel(name.c_str(), "");
    }
}

void tgLevelUMCount(int level, bool won) {
    // The outcome is the attribute's name and the level its value: winning level 7 sends "win"
    // with "7".
    DataTJManager::event("TG_Level", EventAttributes{{won ? "win" : "faild", std::to_string(level)}});
}

void starUMCount(Rating choice) {
    if (const auto* answer = rowOf(kRatings, choice))
        DataTJManager::event("comment", EventAttributes{{"click_id", *answer}});
}

void pushUMCount() {
    DataTJManager::event("push_click", EventAttributes{{"click", "join"}});
}

} // namespace kz
