#pragma once

#include "engine/graphics/Label.h"
#include "game/leaderboard/InfoData.h"
#include "sdk/core/Guarded.h"

#include <optional>

/// The three leaderboard lists and the page that shows them. The lists may be used from any thread, and rows only ever
/// leave them as copies; a list number that is none of the three reads as an empty list. Nodes are built on the engine
/// thread.
class RankScene {
public:
    /// Whose row it is, which decides its look; also the number of the placeholder picture for it.
    enum class Whose { Other = 1, Own = 2 };

    /// All that is known of one list.
    struct List {
        std::vector<InfoData> rows;
        /// The prizes of the last download, and whether they wait to be claimed.
        std::vector<RankPrize> prizes;
        bool prizeWaiting = false;
    };

    /// The page shows this many rows of a list.
    static constexpr int kShownRows = 50;

    static RankScene* getInstance();

    // The lists.

    void addUser(const InfoData& row, int list);
    void cleanInfoData(int list);
    /// The player's own row.
    [[nodiscard]] std::optional<InfoData> getUserData(int list) const;
    /// The row at a place, counted from 1.
    [[nodiscard]] std::optional<InfoData> getUserData(int position, int list) const;
    [[nodiscard]] std::optional<InfoData> getUserDataByImei(const std::string& imei, int list) const;
    /// The first rows of a list.
    [[nodiscard]] std::vector<InfoData> getRows(int list, std::size_t most = SIZE_MAX) const;

    /// Sorts by score, highest first, and numbers the ranks.
    void rankSort(int list);
    /// Sorts the rows from `low` to `high`, both included.
    static void sortAlgorithm(std::vector<InfoData>& rows, int low, int high);

    /// Calls `function` with a list, under the lock.
    template <typename Function>
    void change(int list, Function function) {
        if (isRankList(list))
            mLists.with([&](Lists& lists) { function(lists[rankIndex(list)]); });
    }
    /// The same for reading; gives what the function gives.
    template <typename Function>
    auto read(int list, Function function) const {
        return isRankList(list) ? mLists.with([&](const Lists& lists) { return function(lists[rankIndex(list)]); })
                                : function(List());
    }

    /// Sets the own row's score and uploads it in the background; the list is then downloaded again.
    void sumbitUserScore(int score, int list);
    /// Starts to fetch the avatars of a list.
    void setServerIcon(int list) const;
    /// Gives the player's rows a name and a picture, and uploads their scores again.
    void setUserInfor(const std::string& nickname, const std::string& avatarUrl);

    /// Fills the first two lists with made-up players,
    void addVirtualUser();
    /// and with the player's local best scores.
    void addGameUserData();
    /// A name such as "e_40172".
    [[nodiscard]] static std::string madeUpNickname();

    // The page.

    /// Opens it over the running scene.
    void rankMainPage(int list);
    /// Selects a tab.
    void setRank(int list);
    /// The scroll view of the list with that index, from 0. Its rows appear over the next frames.
    [[nodiscard]] engine::Node* rankList(int index);
    /// Puts avatars that have arrived since into the open page.
    void imgUpdate();
    /// The countdown keeps its own time.
    void timeUpdate(float /*seconds*/) {}

    // Rows, for this page and others.

    /// A row of the page, 506 x 95.
    [[nodiscard]] engine::Node* rankBanner(const InfoData& row, Whose whose, int list);
    /// A compact row, 365 x 100.
    [[nodiscard]] static engine::Node* rankBanner2(const InfoData& row, Whose whose);
    /// The placeholder for a missing avatar.
    [[nodiscard]] static engine::Ref<engine::Texture> getIcon(Whose whose);
    /// A picture in the avatars' frame.
    [[nodiscard]] static engine::Node* getTouXiang(const engine::Ref<engine::Texture>& texture);
    /// The picture for a row of a list: its avatar, or else the placeholder that suits it.
    [[nodiscard]] engine::Ref<engine::Texture> pictureFor(const InfoData& row, Whose whose, int list) const;

private:
    using Lists = std::array<List, kRankLists.size()>;

    void addCountdown(engine::Node* page, const engine::Node* caption);
    void tickCountdown();
    void showCountdown() const;
    void addListLayer(engine::Node* page, int list);
    /// False while the list is empty.
    bool fillListLayer(engine::Node* layer, int list);
    void startGame() const;

    [[nodiscard]] engine::Node* prizeColumn(const InfoData& row, Whose whose, int list);
    void claimPrize(int list);
    static void showAvatar(const engine::Node* rowNode, const InfoData& row);

    zuviru::Guarded<Lists> mLists;

    /// Until the prize round ends at midnight in UTC+8.
    int secondsLeft = 0, hundredths = 0;
    engine::Weak<engine::Label> countdownLabel;
    int currentList = kStarList;
};

/// Short for `*RankScene::getInstance()`.
[[nodiscard]] inline RankScene& rankScene() {
    return *RankScene::getInstance();
}
