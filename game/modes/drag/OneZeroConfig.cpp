/*
 * Loads a table of score ranges with piece weights and draws a piece type from it. `getInstance`
 * fills the table once, and `getIndexByScore` then picks the bracket for a score and makes a
 * weighted draw within it.
 */
#include "game/modes/drag/OneZeroConfig.h"

#include "game/data/CSVParser.h"
#include "game/data/Random.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

OneZeroConfig* OneZeroConfig::getInstance() {
    static OneZeroConfig config = [] {
        OneZeroConfig loaded;
        loaded.initConfig();
        return loaded;
    }();
    return &config;
}

void OneZeroConfig::initConfig() {
    const CSVParser table("config/onezero/1010_config.csv");
    std::vector<std::string> texts;
    // A short row still adds an empty text, because dropping it would shift the pairing of all
    // rows after it.
    for (const CSVParser::Row& row : table.rows())
        texts.push_back(row.size() > 1 ? row[1] : "");
    initData(texts);
}

void OneZeroConfig::initData(const std::vector<std::string>& texts) {
    mBrackets.clear();
    for (std::size_t row = 0; row + 1 < texts.size(); row += 2) {
        const std::vector<int> range = CSVParser::getIntArrayByString(texts[row], ',');
        std::vector<int> weights = CSVParser::getIntArrayByString(texts[row + 1], ',');
        if (range.size() < 2 || weights.empty())
            continue;
        // Missing weights become 0 and surplus ones are cut, so a drawn type is a valid index
        // below `kTypeCount`.
        weights.resize(kTypeCount);
        mBrackets.push_back({range[1], std::move(weights)});
    }
}

int OneZeroConfig::getIndexByScore(int score) const {
    const int draw = kz::random();
    if (mBrackets.empty())
        return 0;
    const auto holdsScore = [score](const Bracket& bracket) { return bracket.highestScore >= score; };
    // The first match wins, so brackets must stand in ascending order. The search stops before the
    // last one, which therefore serves any higher score.
    const std::vector<int>& weights = std::find_if(mBrackets.begin(), mBrackets.end() - 1, holdsScore)->weights;
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (sum <= 0)
        return 0;

    // A draw of 0 gives type 0 whatever its weight, so the single square can always come.
    int type = 0;
    // With weights 2, 3 and 5, a remainder of 5 stops at type 1 and 6 goes on to type 2.
    for (std::int64_t total = weights[0]; total < draw % sum; total += weights[type])
        ++type;
    return type;
}
