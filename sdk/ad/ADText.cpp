/*
 * Hides app keys in JSON text by a plain text scan, which does not need well-formed JSON.
 */
#include "sdk/ad/ADText.h"

#include <algorithm>

namespace zuviru::ad {
namespace {

/// Where the JSON string or number that starts at `start` ends.
std::size_t endOfValue(const std::string& json, std::size_t start) {
    if (json[start] != '"') {
        return std::min(json.find_first_of(",}]", start), json.size());
    }
    std::size_t end = start + 1;
    while (end < json.size() && json[end] != '"') {
        end += json[end] == '\\' ? 2 : 1;
    }
    // A text that breaks off inside a string can push end past its size: a quote, a letter and a
    // backslash make 3 characters and give 5, cut back to 3.
    return std::min(end + 1, json.size());
}

} // namespace

std::string maskAppKeys(std::string json) {
    constexpr std::string_view kKey = R"("appkey")";
    for (std::size_t at = json.find(kKey); at != std::string::npos; at = json.find(kKey, at)) {
        at = json.find_first_not_of(": \t\r\n", at + kKey.size());
        if (at != std::string::npos) {
            json.replace(at, endOfValue(json, at) - at, R"("***")");
        }
    }
    return json;
}

} // namespace zuviru::ad
