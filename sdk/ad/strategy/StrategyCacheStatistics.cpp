// The analytics events that tell how each waterfall round went.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/strategy/StrategyCache.h"
#include "sdk/core/Log.h"
#include "sdk/tj/QXTJ.h"
#include "sdk/tj/TrackManager.h"

#include <algorithm>
#include <array>

namespace zuviru::ad {
namespace {

constexpr std::array kEventWords{"load", "loaded", "loadfail", "loadtimeout", "loaderror"};
constexpr std::int64_t kLongestDuration = 10 * kMillisPerMinute;

std::int64_t durationOf(std::uint64_t start, std::uint64_t end, int subTime) {
    const std::int64_t duration = static_cast<std::int64_t>(end - start) - std::max(subTime, 0);
    return duration < 0 ? kLongestDuration : std::min(duration, kLongestDuration);
}

} // namespace

void StrategyCache::onStrategyTj(int type, int roundId, int code, int subTime) {
    // A start time of 0 means that the round is reported.
    const std::uint64_t now = std::max<std::uint64_t>(ADLock::now(), 1);
    EventAttributes attributes;
    if (type == kRoundLoad) {
        if (!loadStartTimes.emplace(roundId, now).second) {
            logPrintTag(QXTJ::kLogTag, " onStrategyTj     load  again   strategyindex = %d ", roundId);
            return;
        }
    } else if (type == kRoundLoadError) {
        attributes["err"] = std::to_string(code);
    } else {
        const auto start = loadStartTimes.find(roundId);
        if (start == loadStartTimes.end()) {
            return;
        }
        if (start->second == 0) {
            logPrintTag(QXTJ::kLogTag, " onStrategyTj     loaded  again  strategyindex = %d ", roundId);
            return;
        }
        attributes["duration"] = std::to_string(durationOf(start->second, now, subTime));
        if (type != kRoundLoadTimeout) {
            start->second = 0;
        }
    }

    const std::string name = "ad_" + strategyType + "_mediation_" + kEventWords.at(type);
    attributes["event_name"] = name;
    attributes["strategy_name"] = strategyName;
    logPrintTag(kLogTag, " onStrategyTj --------  event_name = %s   strategyindex = %d   subT = %d ", name.c_str(),
                roundId, subTime);
    ADLock::defer([name, attributes] { track::TrackManager::event(name, attributes); });
}

} // namespace zuviru::ad
