#pragma once

#include <map>

namespace zuviru::ad {

/// The book of one kind of load round, reused from round to round.
struct ADLoadItem {
    void start(int roundId);
    void loadEnd() { loading = false; }
    void reset();
    void loadSuccess() { ++successNum; }
    void setSuccesNum(int count) { successNum = count; }
    void onLoad(int cacheId) { loadingIds.emplace(cacheId, 0); }
    void onLoadResult(int cacheId);

    bool loading = false;
    int successNum = 0;
    int sessionId = 0;
    std::map<int, int> loadingIds; ///< Its keys are the caches of this round that are still loading.
};

} // namespace zuviru::ad
