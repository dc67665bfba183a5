/*
 * Keeps a day and a counter in the preferences; `countShowWithin` does not look at the date, so
 * `resetShowsOnNewDay` has to run first for the count to be today's.
 */
#include "sdk/xyx/DailyShows.h"

#include "sdk/core/Preferences.h"
#include "sdk/core/Text.h"
#include "sdk/core/Time.h"

namespace zuviru {
namespace {

constexpr const char* kDayKey = "XYX_PrevDay";
constexpr const char* kCountKey = "XYX_ShowTimes";

} // namespace

void resetShowsOnNewDay() {
    Preferences* preferences = Preferences::getInstance();
    const int today = stringToValue<int>(todayString());
    // Any difference counts as a new day, so setting the clock back also clears the count.
    if (preferences->getValue(kDayKey, 0) != today) {
        preferences->setValue(kDayKey, today);
        preferences->setValue(kCountKey, 0);
        preferences->save();
    }
}

bool countShowWithin(int limit) {
    Preferences* preferences = Preferences::getInstance();
    const int count = preferences->getValue(kCountKey, 0);
    // With a limit of 3 and a stored count of 2, this call stores 3 and returns true; the next one
    // returns false and stores nothing.
    if (count >= limit) {
        return false;
    }
    preferences->setValue(kCountKey, count + 1);
    preferences->save();
    return true;
}

} // namespace zuviru
