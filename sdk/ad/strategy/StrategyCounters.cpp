#include "sdk/ad/strategy/StrategyCounters.h"

#include "sdk/ad/ADLock.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Text.h"
#include "sdk/core/Time.h"

namespace zuviru::ad {
namespace {

StoredNumber switchDay() {
    return StoredNumber("zuviru_switch_day");
}

void startToday(bool countersOutOfDate) {
    Preferences::getInstance()->setValue<std::string>("every_day_first_launch_time", todayString());
    switchDay().set(countersOutOfDate);
    savePreferences();
}

} // namespace

std::int64_t StoredNumber::get() const {
    return leadingInteger(Preferences::getInstance()->getValue<std::string>(mKey, "0"));
}

void StoredNumber::set(std::int64_t value) const {
    Preferences::getInstance()->setValue<std::string>(mKey, std::to_string(value));
}

void savePreferences() {
    ADLock::defer([] { Preferences::getInstance()->save(); });
}

void StrategyCounters::resetDay(const std::string& sid) const {
    shows().set(0);
    clicks().set(0);
    clicksOn(sid).set(0);
}

void StrategyCounters::noteLaunch() {
    if (!SysConfig::getInstance()->isInToday()) {
        startToday(true);
    }
}

bool StrategyCounters::areOutOfDate() {
    return switchDay().get() == 1 || !SysConfig::getInstance()->isInToday();
}

void StrategyCounters::markUpToDate() {
    startToday(false);
}

} // namespace zuviru::ad
