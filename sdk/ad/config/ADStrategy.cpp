/*
 * Fills a strategy from its configuration entry. Type and model are first derived from the
 * strategy's name and then read from keys of their own, so the order of these steps decides which
 * value stands. A few numbers may not be zero and get a replacement.
 */
#include "sdk/ad/config/ADStrategy.h"

#include "sdk/ad/ADText.h"
#include "sdk/core/Json.h"
#include "sdk/core/Text.h"

namespace zuviru::ad {
namespace {

void readNonZero(const Tree& entry, const std::string& key, int& value, int inPlaceOfZero) {
    getJsonInt(entry, key, value);
    // Only zero is replaced; a negative number stays as configured.
    if (value == 0) {
        value = inPlaceOfZero;
    }
}

} // namespace

void ADStrategy::parse(const Tree& entry) {
    getJsonString(entry, "name", name);
    type = firstWordOf(name);
    // A name such as "video_rate" gives the model "rate"; a name of one word leaves the model as
    // it was.
    if (const auto words = splitString(name, "_"); words.size() > 1) {
        model = words[1];
    }

    getJsonString(entry, "type", type);
    getJsonInt(entry, "rate", rate);
    getJsonStringArray(entry, "sids", sids);
    getJsonIntArray(entry, "rates", rates);
    getJsonInt(entry, "floor", floor);
    getJsonString(entry, "model", model);
    // A zero here becomes 1, not the 2 that the member starts with.
    readNonZero(entry, "loadmax", loadmax, 1);
    getJsonInt(entry, "loadmodel", loadmodel);
    readNonZero(entry, "atimeout", atimeout, kDefaultAtimeout);
    getJsonInt(entry, "mulnum", mulnum);
    readNonZero(entry, "ctimeout", ctimeout, kDefaultCtimeout);
    getJsonInt(entry, "interval", interval);
    getJsonInt(entry, "delay", delay);
    getJsonInt(entry, "showmax", showmax);
    getJsonInt(entry, "clicklimit", clicklimit);
    getJsonInt(entry, "clickmax", clickmax);
    getJsonInt(entry, "ltInterval", ltInterval);
    getJsonInt(entry, "automodel", automodel);
    getJsonInt(entry, "bidmodel", bidmodel);
}

} // namespace zuviru::ad
