/*
 * Reads the limit block and looks up a single number by ad type and place in that type's list.
 * Each place has a fixed meaning, given by the getters that call valueAt.
 */
#include "sdk/ad/config/CfgLimit.h"

#include "sdk/core/Json.h"

namespace zuviru::ad {
namespace {

constexpr int kShortestInterval = 20;

} // namespace

void CfgLimit::parse(const Tree& block) {
    getJsonInt(block, "adInterval", adInterval);
    getJsonInt(block, "preload", preload);
    getJsonInt(block, "reLoadInterval", reLoadInterval);
    getJsonInt(block, "checkInvalidInterval", checkInvalidInterval);
    getJsonString(block, "videoTitle", videoTitle);
    getJsonInt(block, "shield", shield);
    // Too short an interval falls back to the default instead of being raised to the minimum: 19
    // becomes 90, while 20 stays.
    if (reLoadInterval < kShortestInterval) {
        reLoadInterval = kDefaultReLoadInterval;
    }
    if (checkInvalidInterval < kShortestInterval) {
        checkInvalidInterval = kDefaultCheckInvalidInterval;
    }

    // Read aside, so that one bad list leaves all six out.
    decltype(perType) lists;
    for (const char* type : {"video", "msg", "plaque", "splash", "banner", "icon"}) {
        getJsonIntArray(block, type, lists[type]);
    }
    // merge adds only types that perType does not hold yet; a list from an earlier parse stays.
    perType.merge(lists);
}

void CfgLimit::parse(const std::string& text) {
    parse(parseJson(text));
}

int CfgLimit::valueAt(const std::string& type, std::size_t index, int fallback) const {
    const auto list = perType.find(type);
    // A short list is allowed: with 30, 5 for a type, index 1 gives 5 and index 2 gives the
    // fallback.
    return list != perType.end() && index < list->second.size() ? list->second[index] : fallback;
}

} // namespace zuviru::ad
