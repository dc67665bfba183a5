/*
 * Keeps the record of one load round: `start` opens it under a new id with no pending loads, and
 * each result takes its load off again.
 */
#include "sdk/ad/strategy/ADLoadItem.h"

#include "sdk/ad/ADText.h"
#include "sdk/core/Log.h"

namespace zuviru::ad {

void ADLoadItem::start(int roundId) {
    sessionId = roundId;
    loading = true;
    loadingIds.clear();
}

void ADLoadItem::reset() {
    // The round's id and pending loads stay until the next `start`.
    loading = false;
    successNum = 0;
}

void ADLoadItem::onLoadResult(int cacheId) {
    loadingIds.erase(cacheId);
    logPrintTag(kLogTag, " ADLoadItem =========================   onLoadResult  size =  %zu   id = %d",
                loadingIds.size(), cacheId);
}

} // namespace zuviru::ad
