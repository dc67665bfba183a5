// The lists, their order, and the upload of a score.

#include "game/data/GameData.h"
#include "game/data/Random.h"
#include "game/leaderboard/CallHelper.h"
#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "game/toolkit/DebugLog.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/ThreadPool.h"

#include <algorithm>

namespace {

// The search runs inside `read`, and the row leaves it as a copy, so the caller holds nothing that
// a later change to the list could invalidate. An unknown list number searches an empty list and
// gives nothing.
template <typename Predicate>
std::optional<InfoData> firstRow(const RankScene& scene, int list, Predicate matches) {
    return scene.read(list, [&](const RankScene::List& content) {
        const auto found = std::ranges::find_if(content.rows, matches);
        return found == content.rows.end() ? std::nullopt : std::optional(*found);
    });
}

// The function edits the stored row itself, within the same `change` that finds it. It is not
// called at all when the list has no own row, and when there are several, only the first one
// changes.
template <typename Function>
void changeOwnRow(RankScene& scene, int list, Function function) {
    scene.change(list, [&](RankScene::List& content) {
        if (const auto own = std::ranges::find_if(content.rows, &InfoData::isSelf); own != content.rows.end())
            function(*own);
    });
}

/// Puts the row at `low` into its final place, which it gives, with higher scores before it. The order in which this
/// leaves equal scores is the one that players know.
int partition(std::vector<InfoData>& rows, int low, int high) {
    // The pivot's row moves with the swaps below. Scores 5, 9, 3 become 9, 5, 3 at the first swap,
    // and 1 is returned as the place of the 5.
    const int pivot = rows[low].score;
    while (low < high) {
        // Rows equal to the pivot are passed over in both scans. The test of `low < high` comes
        // first, so that neither scan leaves the range.
        while (low < high && rows[high].score <= pivot)
            --high;
        std::swap(rows[low], rows[high]);
        while (low < high && rows[low].score >= pivot)
            ++low;
        std::swap(rows[low], rows[high]);
    }
    // Both ends have met on the pivot, with no lower score before it and no higher one after it.
    return low;
}

// An empty reply counts as failure. Both callers run this in a detached task, so their own thread
// does not wait for it.
std::string upload(int score, int list) {
    return CallHelper::submitGameBonus(0, score, 0, 0, list);
}

} // namespace

RankScene* RankScene::getInstance() {
    static zuviru::NeverDestroyed<RankScene> instance;
    return instance.get();
}

// The row goes to the end as it is, without a check for duplicates. Place and rank agree again
// only after `rankSort`.
void RankScene::addUser(const InfoData& row, int list) {
    change(list, [&row](List& content) { content.rows.push_back(row); });
}

// Only the rows go; the prizes and the mark that they wait to be claimed stay.
void RankScene::cleanInfoData(int list) {
    change(list, [](List& content) { content.rows.clear(); });
}

std::optional<InfoData> RankScene::getUserData(int list) const {
    return firstRow(*this, list, &InfoData::isSelf);
}

std::optional<InfoData> RankScene::getUserData(int position, int list) const {
    return read(list, [position](const List& content) {
        // `std::ssize` is signed, so a position of 0 or below is compared correctly. The position
        // means a rank only once the list is sorted.
        const bool exists = position >= 1 && position <= std::ssize(content.rows);
        return exists ? std::optional(content.rows[position - 1]) : std::nullopt;
    });
}

std::optional<InfoData> RankScene::getUserDataByImei(const std::string& imei, int list) const {
    return firstRow(*this, list, [&imei](const InfoData& row) { return row.imei == imei; });
}

std::vector<InfoData> RankScene::getRows(int list, std::size_t most) const {
    return read(list, [most](const List& content) {
        const auto first = content.rows.begin();
        // The smaller of the two counts keeps the end inside the list, and the default `most`
        // copies all of it. The round brackets matter: braces would make a vector of two
        // iterators.
        return std::vector(first, first + static_cast<std::ptrdiff_t>(std::min(most, content.rows.size())));
    });
}

// Sorting and numbering share one `change`, so no reader meets sorted rows with old ranks. Equal
// scores get different ranks: 90, 90, 40 become 1, 2, 3.
void RankScene::rankSort(int list) {
    change(list, [](List& content) {
        // An empty list passes 0 and -1, a range that `sortAlgorithm` drops at once.
        sortAlgorithm(content.rows, 0, static_cast<int>(content.rows.size()) - 1);
        int rank = 0;
        for (InfoData& row : content.rows)
            row.rank = ++rank;
    });
}

void RankScene::sortAlgorithm(std::vector<InfoData>& rows, int low, int high) {
    // A list of ranges in place of recursion, whose depth the server's order of rows would decide.
    std::vector<std::pair<int, int>> unsorted{{low, high}};
    // Each partition fixes one row and leaves it out of both new ranges, so the loop ends. Rows
    // already in order split off just one at a time, which makes the work grow with the square of
    // their number.
    while (!unsorted.empty()) {
        const auto [first, last] = unsorted.back();
        unsorted.pop_back();
        if (first < last) {
            const int middle = partition(rows, first, last);
            unsorted.insert(unsorted.end(), {{first, middle - 1}, {middle + 1, last}});
        }
    }
}

// The new score shows locally at once, but the row keeps its old place and rank until the next
// `rankSort`. The task takes copies of its two values because it outlives this call.
void RankScene::sumbitUserScore(int score, int list) {
    changeOwnRow(*this, list, [score](InfoData& own) { own.score = score; });
    zuviru::runDetached([score, list] {
        if (!upload(score, list).empty())
            NetWork::getRankData(list);
    });
    kz::LogText("sumbitScore");
}

void RankScene::setServerIcon(int list) const {
    // The loop walks over a copy, so the lock is not held while the pictures are requested.
    for (const InfoData& row : getRows(list))
        NetWork::getUserIcon(row.avatarUrl, row.imei, list);
}

void RankScene::setUserInfor(const std::string& nickname, const std::string& avatarUrl) {
    for (const int list : kRankLists) {
        changeOwnRow(*this, list, [&](InfoData& own) {
            own.nickname = nickname;
            own.avatarUrl = avatarUrl;
        });
        // The row is read again as a copy, so the requests start outside the lock. A list without
        // an own row is skipped, and unlike after a new score, the reply to this upload is
        // ignored.
        if (const std::optional<InfoData> own = getUserData(list)) {
            NetWork::getUserIcon(avatarUrl, own->imei, list);
            zuviru::runDetached([score = own->score, list] { upload(score, list); });
        }
    }
}

std::string RankScene::madeUpNickname() {
    constexpr int kLetterBits = 20, kDigits = 5;
    // The mask 20 leaves the bits 4 and 16, neither of which is set in 'a' (97), so the letter is
    // a, e, q or u. The digits are appended singly, which keeps leading zeros.
    std::string name{static_cast<char>((kz::random() & kLetterBits) | 'a'), '_'};
    for (int i = 0; i < kDigits; ++i)
        name += std::to_string(kz::randomBelow(10));
    return name;
}

void RankScene::addVirtualUser() {
    constexpr int kPlayers = 200, kStarScores = 10000, kHexagonScores = 5000;
    // Each made-up player gets the same name and picture in both lists but a separate score. The
    // rank given here is provisional, since the scores are random and `rankSort` numbers the rows
    // anew.
    for (int rank = 1; rank <= kPlayers; ++rank) {
        InfoData row{.nickname = madeUpNickname(), .avatar = getIcon(Whose::Other), .rank = rank};
        row.score = kz::randomBelow(kStarScores);
        addUser(row, kStarList);
        row.score = kz::randomBelow(kHexagonScores);
        addUser(row, kHexagonList);
    }
}

// These rows are appended too, so a second call would leave two own rows in a list, of which the
// look-ups find the first.
void RankScene::addGameUserData() {
    const auto ownRow = [](int score) {
        return InfoData{.isSelf = true, .nickname = "ME", .avatar = getIcon(Whose::Other), .rank = 1, .score = score};
    };
    addUser(ownRow(gameData().startData.bestScore), kStarList);
    addUser(ownRow(gameData().angleData.bestScore), kHexagonList);
}
