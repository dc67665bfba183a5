/*
 * Builds configurations as JSON, starts the ad layer over a recording Java side, and plays Java's
 * part by calling natives. What the layer asked for is read back from the recorded ADManagerNative
 * calls; the id found there goes into the answers, which is how a report reaches the right cache.
 * Starting comes first, then answered loads, then opening and finishing an ad.
 */
#include "tests/sdk/ad/AdLayer.h"

#include "sdk/ad/ADText.h"
#include "sdk/core/Json.h"
#include "sdk/tj/QXTJ.h"
#include "sdk/tj/TrackManager.h"
#include "tests/support/Folders.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

std::string more(const std::string& members) {
    return members.empty() ? "" : ", " + members;
}

void append(std::string& list, const std::string& element) {
    list += (list.empty() ? "" : ", ") + element;
}

} // namespace

std::string withQuotes(std::string json) {
    std::ranges::replace(json, '\'', '"');
    return json;
}

Texts keysOf(const std::string& json) {
    Texts keys;
    for (const auto& [key, value] : parseJson(json)) {
        keys.push_back(key);
    }
    return keys;
}

// A sid supplies the other values of its placement: "900" gives the code "code900" and the ecpm
// 900, while "1bid" gives the ecpm 1 and is marked as bidding. The type comes from the strategy's
// first word.
std::string Config::json() const {
    const std::string type = "'type': '" + firstWordOf(strategy) + "'";
    std::string placements, names, positions;
    for (const std::string& sid : sids) {
        append(names, "'" + sid + "'");
        append(placements, "{'sid': '" + sid + "', 'code': 'code" + sid + "', " + type + ", 'ecpm': " +
                               std::to_string(leadingInteger(sid)) + (sid.ends_with("bid") ? ", 'bidding': 1}" : "}"));
    }
    const std::string served = type + ", 'strategy': '" + strategy + "', 'rate': 100";
    // Of two members with one name the first counts, so the test's own come first.
    append(positions, "{'name': 'spot'" + more(position) + ", " + served + "}");
    for (const std::string& name : morePositions) {
        append(positions, "{'name': '" + name + "', " + served + "}");
    }
    return withQuotes("{'limit': {" + limit + "}, 'adSources': [{'name': '" + source +
                      "', 'appkey': 'secret-key', 'placements': [" + placements + "]}], 'strategys': [{'name': '" +
                      strategy + "', 'sids': [" + names + "]" + more(settings) + "}], 'adPositions': [" + positions +
                      "]" + more(document) + "}");
}

// Only the first call in a process has an effect. A test that needs another Java side or other
// answers therefore calls this itself before start(), whose own call then returns early and leaves
// those answers alone.
void AdLayer::startJava(support::JavaSide side) {
    if (jni::getJavaVM()) {
        return;
    }
    support::startJvm(side);
    java::answer("Utils.getNetState", "2");
    java::answer("ADManagerNative.loadAdSource", "1");
    track::TrackManager::init();
    QXTJ::getInstance()->init();
}

void AdLayer::start(const Config& config) {
    support::writeAsset("ConfigAD.json", config.json());
    startWithout();
}

void AdLayer::startWithout() {
    support::writeAsset("other.txt", "The build's package and assets are out of sight now.");
    startJava();
    native("init");
    time.advance(1ms);
}

void AdLayer::startLoaded(const Config& config) {
    start(config);
    answerLoads();
    // Called only to mark the loads of the start as seen, so that the test's next call lists later
    // ones.
    newLoads();
}

// A cache without the key still yields an empty text, so lists for different keys line up by
// index. idOf() relies on that.
Texts AdLayer::sent(const std::string& method, const std::string& key) {
    Texts values;
    for (const java::Arguments& arguments : java::argumentsOf("ADManagerNative." + method)) {
        values.push_back(valueOrEmpty(jsonToMap(arguments.front()), key));
    }
    return values;
}

Texts AdLayer::newLoads() {
    const Texts sids = sent("loadAd");
    // With 3 loads seen before and 5 now, this returns the last two and stores 5. The recorded
    // calls must not be forgotten in between, or the old count would lie beyond the list.
    return {sids.begin() + std::exchange(mLoadsSeen, sids.size()), sids.end()};
}

int AdLayer::idOf(const std::string& sid) {
    const Texts sids = sent("loadAd");
    const auto latest = std::find(sids.rbegin(), sids.rend(), sid);
    // Turns the reverse position into a forward index. An unknown sid wraps around to a huge
    // index, and at() throws.
    return std::stoi(sent("loadAd", "id").at(sids.rend() - latest - 1));
}

int AdLayer::lastOpened() {
    const Texts ids = sent("openAd", "id");
    return std::stoi(ids.at(ids.size() - 1));
}

void AdLayer::report(const std::string& sid, int status) {
    native("nativeSetSourceItemStatus", idOf(sid), status);
}

void AdLayer::answerLoads() {
    // The list is read anew in each round, because an answer can cause another load, which is then
    // answered too. Loads answered earlier are reported ready again.
    for (std::size_t index = 0; index < sent("loadAd").size(); ++index) {
        native("nativeSetSourceItemStatus", std::stoi(sent("loadAd", "id")[index]), kStatusReady);
    }
}

void AdLayer::finishAd() {
    // Read once, so that all three reports reach the same ad even if one of them leads to another
    // opening.
    const int id = lastOpened();
    native("nativeSetSourceItemStatus", id, kStatusOpened);
    native("nativeOpenResult", id, kOpenShown);
    native("nativeSetSourceItemStatus", id, kStatusClosed);
}

int AdLayer::open(const std::string& position) {
    // Shared with the callback, which may run long after this function has returned.
    const auto heard = std::make_shared<int>(-1);
    ADManager::openAd(position, [heard](ADCache*, int result) { *heard = result; });
    return *heard;
}

void AdLayer::show(const std::string& position) {
    ASSERT_EQ(open(position), -1);
    finishAd();
    answerLoads();
}

Texts AdLayer::tracked() {
    Texts names;
    for (const java::Arguments& arguments : java::argumentsOf("TrackManagerNative.event")) {
        names.push_back(arguments.front());
    }
    return names;
}

} // namespace zuviru::ad
