/*
 * Counts the day's shows per network and per type, remembers when the last ones were, and tells
 * from this whether a type may show again. `init` has to run first, as it brings back the saved
 * counts or empties them on a new date. After that `showAD` raises and saves the counts, and
 * `isLimited` tests them against the limits from `setLimit`. `updateTime` feeds the played seconds
 * that the start delay and the reload timer use. Methods call one another while holding `ADLock`,
 * so it must allow nesting on one thread; the private helpers rely on the caller's lock.
 */
#include "sdk/ad/strategy/ADData.h"

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/strategy/StrategyCounters.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Time.h"

namespace zuviru::ad {
namespace {

constexpr const char* kDayKey = "ADPrevDay";
constexpr const char* kCountsKey = "ad_datas";
constexpr const char* kPlayedKey = "TotalSeconds";

/// No limit asks for more play than this, so the saving of every second stops here.
constexpr int kMostSavedSeconds = 100 * 60 * 60;

void putCounts(Tree& tree, const ADData::Counts& counts) {
    // Not `put`, which would take a dot in a type's name for a path.
    for (const auto& [type, count] : counts) {
        tree.push_back({type, Tree(std::to_string(count))});
    }
}

} // namespace

void checkParam(const std::string& key, ADData::Counts& out, const Tree& tree) {
    // A type the tree lacks gets no entry instead of a zero, and `isReportLimited` does not limit
    // a type without an entry, even at limit 0.
    if (!findMember(tree, key)) {
        return;
    }
    int count = 0;
    getJsonInt(tree, key, count);
    out.emplace(key, count);
}

ADData* ADData::getInstance() {
    static NeverDestroyed<ADData> instance;
    return instance.get();
}

void ADData::init() {
    Preferences& preferences = *Preferences::getInstance();
    // Held through the whole start, so that no show is counted between the emptying of the old
    // counts and the reading back.
    const ADLock lock;
    totalSecond = preferences.getValue<int>(kPlayedKey, 0);
    // Any other date counts as a new day, so a clock set back empties the counts too.
    if (const std::string today = todayString(); preferences.getValue<std::string>(kDayKey, "") != today) {
        preferences.setValue<std::string>(kDayKey, today);
        preferences.setValue<std::string>(kCountsKey, "");
        adNums.clear();
    }
    parse(preferences.getValue<std::string>(kCountsKey, ""));
    logPrintTag(kLogTag, "adNums size = %zu", adNums.size());
    StrategyCounters::noteLaunch();
    launchTime().set(Timekeeper::current().epochSeconds());
    // Comes last, so that one save covers the date, the counts and the launch values set above.
    savePreferences();
}

void ADData::parse(const std::string& text) {
    // An empty text leaves the counts in memory as they are.
    if (text.empty()) {
        return;
    }
    const ADLock lock;
    adNums.clear();
    try {
        const Tree document = parseJson(text);
        restoreAgents(document);
        restoreTypes(document);
    } catch (const boost::property_tree::ptree_error&) {
        // The next show overwrites the text.
    }
}

void ADData::restoreAgents(const Tree& document) {
    const Tree* agents = findMember(document, "addata");
    if (!agents) {
        return;
    }
    for (const auto& [key, agent] : *agents) {
        const Tree* name = findMember(agent, "name");
        if (!name) {
            continue;
        }
        Counts counts;
        // A new type has to join this list for its counts per network to outlast a restart.
        for (const char* type : {"splash", "banner", "plaque", "plaqueVideo", "video", "msg"}) {
            checkParam(type, counts, agent);
        }
        // Added only when all its types are read: if one count throws, this network is dropped and
        // those before it stay. Of two entries with one name, the first wins.
        adNums.emplace(name->data(), std::move(counts));
    }
}

void ADData::restoreTypes(const Tree& document) {
    // Cleared before the lookup, so that a document without totals leaves none from before.
    adShowNums.clear();
    const Tree* types = findMember(document, "adShowNums");
    if (!types) {
        return;
    }
    // Each count is added as it is read, so that one unreadable count keeps those before it.
    for (const char* type : {"video", "plaque", "splash", "msg", "banner"}) {
        int count = 0;
        getJsonInt(*types, type, count);
        adShowNums.emplace(type, count);
    }
}

std::string ADData::toString() const {
    const ADLock lock;
    Tree document;
    Tree& agents = document.put_child("addata", {});
    for (const auto& [name, counts] : adNums) {
        // An empty key is the property tree's form of an array element, which is why the network's
        // name is a member of its own.
        Tree& agent = agents.push_back({"", {}})->second;
        agent.put("name", name);
        putCounts(agent, counts);
    }
    putCounts(document.put_child("adShowNums", {}), adShowNums);
    return writeJson(document);
}

void ADData::saveData() const {
    const ADLock lock;
    Preferences::getInstance()->setValue<std::string>(kCountsKey, toString());
    savePreferences();
}

void ADData::showAD(const std::string& agent, const std::string& type) {
    if (agent.empty() || type.empty()) {
        return;
    }
    const ADLock lock;
    // Both maps go up together: two videos from one network and one from another make 2 and 1
    // here, and 3 in `adShowNums`. `isReportLimited` tests the former, `isLimited` the latter.
    ++adNums[agent][type];
    ++adShowNums[type];
    saveData();
    // The times live in memory only. After a restart they are 0, far enough back that no ordinary
    // interval holds.
    const std::int64_t now = Timekeeper::current().epochSeconds();
    if (type == "plaque") {
        adTime = plaqueTime = now;
    } else if (type == "video") {
        adTime = videoTime = now;
    } else if (type == "splash") {
        // Leaves `adTime` alone, just as `isTooSoon` frees a splash from the shared interval.
        splashTime = now;
    }
}

bool ADData::isLimited(const std::string& type) const {
    const ADLock lock;
    if (isTooSoon(type)) {
        return true;
    }
    // Measured in play over all days, not since the launch: with a delay of 60 the type is held at
    // 59 seconds and free at 60.
    if (const int delay = cfgLimit.getDelayTimes(type); delay > 0 && totalSecond < delay) {
        logPrintTag(kLogTag, " the delaytime  is limit,  totalSecond is %ld    delaytime is %d", totalSecond, delay);
        return true;
    }
    if (const int maximum = cfgLimit.getMaxNums(type); hasReached(showsOf(type), maximum)) {
        logPrintTag(kLogTag, " this maxnum  is limit, daynum is %d   maxnum is %d", showsOf(type), maximum);
        return true;
    }
    return false;
}

bool ADData::isTooSoon(const std::string& type) const {
    if (type == kBanner || type == "msg" || type == "icon" || type == "minivideo") {
        return false;
    }
    const std::int64_t now = Timekeeper::current().epochSeconds();
    if (const int interval = cfgLimit.getLimitTimes(type); interval > 0) {
        const auto within = [&](const char* name, std::int64_t last) { return type == name && now - last < interval; };
        // A type with an interval of its own leaves here once that has passed, and is not held by
        // the shared `adInterval`.
        if (!within("video", videoTime) && !within("plaque", plaqueTime) && !within("splash", splashTime)) {
            return false;
        }
        logPrintTag(kLogTag, " the interval time is limit ,limit interval is %d  adType = %s", interval, type.c_str());
        return true;
    }
    if (cfgLimit.adInterval < 1 || type == "splash") {
        return false;
    }
    logPrintTag(kLogTag, " cfgLimit.adInterval  ------------- adInterval = %d   adTime = %ld ", cfgLimit.adInterval,
                adTime);
    // With an interval of 30 and the last show at 100, a show at 120 is too soon and one at 130 is
    // not.
    return now - adTime < cfgLimit.adInterval;
}

int ADData::showsOf(const std::string& type) const {
    const auto shows = adShowNums.find(type);
    return shows == adShowNums.end() ? 0 : shows->second;
}

int ADData::getLimitNum(const std::string& type) const {
    const ADLock lock;
    const int maximum = cfgLimit.getMaxNums(type);
    // A maximum of 5 with 2 shows gives 3. A maximum of 0 or below comes back unchanged.
    return maximum > 0 ? maximum - showsOf(type) : maximum;
}

bool ADData::isReportLimited(const std::string& agent, const std::string& type, int limit) const {
    const ADLock lock;
    const auto counts = adNums.find(agent);
    // A negative limit means none. The order matters: the iterator is tested before it is used,
    // and `contains` keeps `at` from throwing.
    return limit >= 0 && counts != adNums.end() && counts->second.contains(type) && counts->second.at(type) >= limit;
}

void ADData::setLimit(CfgLimit limit) {
    const ADLock lock;
    cfgLimit = std::move(limit);
}

void ADData::updateTime(int seconds, bool active) {
    const ADLock lock;
    totalSecond += seconds;
    // Past 360000 seconds only the total in memory grows. The bound also keeps the cast to `int`
    // within range.
    if (totalSecond <= kMostSavedSeconds) {
        Preferences::getInstance()->setValue<int>(kPlayedKey, static_cast<int>(totalSecond));
        savePreferences();
    }
    if (active) {
        failedReloadSeconds += seconds;
    }
}

bool ADData::canReloadFailedAD() {
    const ADLock lock;
    if (!hasReached(failedReloadSeconds, cfgLimit.reLoadInterval)) {
        return false;
    }
    // Asking uses up the answer, so a caller that gets true should reload at once; the next true
    // needs a full interval again.
    failedReloadSeconds = 0;
    return true;
}

// Starts the wait anew without asking whether it was over. It loads nothing itself.
void ADData::reloadFailedAD() {
    const ADLock lock;
    failedReloadSeconds = 0;
}

} // namespace zuviru::ad
