/*
 * Shows the lists in tabs and keeps its own rows for each. Opening the page requests the lists,
 * builds the layout and then looks once a second for rows that have arrived. A tab's new rows are
 * topped up with made-up ones, given the device's own score, sorted, and only then shown. Places
 * are counted from the end of the sorted rows, for the podium, the table and the player's line
 * alike.
 */
#include "game/leaderboard/HokRank.h"

#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPodium = 3, kRanked = 50;
constexpr std::array kTabButtons{"Button_jd", "Button_td", "Button_fk"};

void setText(const Node* parent, const char* name, const std::string& text) {
    if (auto* label = parent->find<TextNode>(name))
        label->setText(text);
}

/// A table's tag is its tab's number, from 1.
int tabOf(const TableView* table) {
    return table->tag() - 1;
}

} // namespace

void kz::openRankScene() {
    runningScene()->add(HokRank::create(), kz::kPageZ);
}

bool HokRank::init() {
    NetWork::getRankData(NetWork::kListsWithoutOwnRow);
    initLayer();
    // Lists that are already there show at once instead of a second later. This needs the tables
    // and labels that `initLayer` makes.
    dateUpdate(0);
    schedule("dateUpdate", 1, [this](float seconds) { dateUpdate(seconds); });
    return true;
}

void HokRank::initLayer() {
    Node* shade = add(ColorLayer::create(kBlack.withAlpha(242)), {.tag = kz::kPageTag});
    kz::layTouchElimit(shade);
    rootNode = shade->add(Layout::createFullScreen("animation/RankPage_hok.csb"));
    bindCloseButton();

    const Rect window = Rect::between({0, 200}, {640, visibleSize().height / kz::kDesignSize.height * 910});
    // The clip node hides the parts of the tables that scroll out of the window.
    Node* clip = rootNode->add(ClipNode::create(DrawNode::createRect(window)), {.z = 3, .name = "clip"});
    for (int tab = 0; tab < kTabCount; ++tab)
        addTab(tab, clip);

    selfNode = add(Layout::create("animation/rankcell2.csb"),
                   {.at = Vec2(visibleCenter().x, 203), .z = 100, .name = "selfnode"});
    selfNode->setAnchor({0.5f, 0});
    // Comes last, because it touches the buttons and tables of all tabs as well as the player's
    // own line.
    pageUpdate(0);
}

void HokRank::bindCloseButton() {
    auto* close = rootNode->find<Button>("cha");
    close->setPosition({0.95f * visibleSize().width, 0.97f * visibleSize().height});
    kz::onRelease(close, {.scale = 0.98f, .relaxesOnMove = false}, [this] {
        Logic::closeAd("banner");
        removeFromParent();
    });
}

void HokRank::addTab(int tab, Node* clip) {
    tabButtons[tab] = rootNode->find("Button_model")->find<Button>(kTabButtons[tab]);
    tabButtons[tab]->onClick([this, tab] { pageUpdate(tab); });
    tables[tab] = clip->add(TableView::create(this, {600, 610}), {.at = Vec2(15, 205), .tag = tab + 1});
}

void HokRank::dateUpdate(float /*seconds*/) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // A tab with rows is finished. Without this check the made-up players would be appended
        // again every second.
        if (!rows[tab].empty())
            continue;
        rows[tab] = rankScene().getRows(kRankLists[tab]);
        if (rows[tab].empty())
            continue;
        kz::LogText(kzTTFLabel::getNameByInt("rank update: %d---%d", tab, static_cast<int>(rows[tab].size())));
        addData(tab);
        reSort(tab);
        tables[tab]->reloadData();
        // The podium and the own line are shared by the tabs, so a list that arrives for a hidden
        // tab must not overwrite them. `pageUpdate` fills them when that tab is selected.
        if (tab == currentTab)
            updateTopRank(tab);
    }
}

void HokRank::addData(int tab) {
    constexpr int kLowestScore = 500, kScoreStep = 150, kScoreSpread = 40;
    for (int i = 0; i < kRanked; ++i) {
        // The base score rises from 500 for the first row to 500 + 150 * 49 = 7850 for the last.
        // The rank stored here does not decide the place shown, which comes from the position
        // after sorting.
        rows[tab].push_back({.nickname = RankScene::madeUpNickname(),
                             .rank = i + 1,
                             .score = kLowestScore + kScoreStep * i + kz::randomBelow(kScoreSpread)});
    }
}

void HokRank::reSort(int tab) {
    const std::string ownName = kzTTFLabel::getStringByKey("ziji");
    // The player's row takes the score kept on the device in place of the server's. Another row
    // that bears the player's label gets a new name, so that it cannot be taken for the player's.
    for (InfoData& row : rows[tab]) {
        if (row.isSelf)
            row.score = getSelfScore(tab);
        else if (row.nickname == ownName)
            row.nickname = RankScene::madeUpNickname();
    }
    // Sorting has to follow the change of the own score, since the other methods read a rank from
    // the position.
    std::ranges::sort(rows[tab], {}, &InfoData::score);
}

int HokRank::getSelfScore(int tab) {
    switch (tab) {
    case 0:
        return gameData().tetrisModelData.bestScore;
    case 1:
        return Logic::getOnezeroHighScore();
    case 2:
        return Logic::getTetrisHighScore();
    default:
        return 0;
    }
}

int HokRank::getSelfRank(int tab) const {
    // The search runs from the best row down, so the distance covered gives the rank. Of 53 rows,
    // an own row at index 50 is two steps from the end and has rank 3. A place below 50 counts as
    // unranked, like a missing row.
    const auto own = std::find_if(rows[tab].rbegin(), rows[tab].rend(), [](const InfoData& row) { return row.isSelf; });
    const int rank = static_cast<int>(own - rows[tab].rbegin()) + 1;
    return own != rows[tab].rend() && rank <= kRanked ? rank : kUnranked;
}

void HokRank::updateTopRank(int tab) {
    for (int rank = 1; rank <= kPodium; ++rank) {
        const Node* step = rootNode->find(kzTTFLabel::getNameByInt("rank%d", rank));
        // Rank 1 is the last row. With too few rows the pointer is null and the labels are
        // cleared, so nothing of the previous tab stays on the podium.
        const InfoData* row = rank <= std::ssize(rows[tab]) ? &*(rows[tab].end() - rank) : nullptr;
        setText(step, "name", row ? row->nickname : "");
        setText(step, "score", row ? std::to_string(row->score) : "");
    }
    const int rank = getSelfRank(tab);
    // A player on the podium is already visible there, so the own line is hidden.
    selfNode->setVisible(rank == kUnranked || rank > kPodium);
    selfNode->find("rank")->setVisible(rank != kUnranked);
    selfNode->find("norank")->setVisible(rank == kUnranked);
    // For an unranked player this text is "-1", but the label was hidden above.
    setText(selfNode, "rank", std::to_string(rank));
    setText(selfNode, "score", std::to_string(getSelfScore(tab)));
}

void HokRank::pageUpdate(int tab) {
    currentTab = tab;
    for (int each = 0; each < kTabCount; ++each) {
        // The selected tab's button is dimmed and cannot be pressed again.
        tabButtons[each]->setDimmed(each == tab);
        tabButtons[each]->setEnabled(each != tab);
        tables[each]->setVisible(each == tab);
    }
    updateTopRank(tab);
}

int HokRank::numberOfCellsInTableView(TableView* table) {
    const int tab = tabOf(table);
    // The table has 50 - 3 = 47 cells, as the podium shows the first three ranks. A tag outside
    // the tabs, or a list that has not arrived, gives no cells.
    return tab >= 0 && tab < kTabCount && std::ssize(rows[tab]) >= kPodium ? kRanked - kPodium : 0;
}

Size HokRank::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    return {607, 104};
}

Node* HokRank::tableCellAtIndex(TableView* table, int index) {
    Node* cell = table->takeReusableCell();
    if (!cell)
        cell = Node::create();
    // A reused cell still holds the content of its former row, which has to go before the new one
    // is added.
    cell->removeChild("cell");
    setCell(cell->add(Layout::create("animation/rankcell1.csb"), {.z = 1, .name = "cell"}), tabOf(table), index);
    return cell;
}

/// The lowest cell has rank 50. A tab that has cells has at least the 50 made-up rows.
void HokRank::setCell(const Node* content, int tab, int index) const {
    // Index 0 is rank 50 and index 46 is rank 4, so the table ends where the podium begins.
    const int rank = kRanked - index;
    const InfoData& row = *(rows[tab].end() - rank);
    setText(content, "rank", std::to_string(rank));
    setText(content, "Text_3", row.nickname);
    setText(content, "AtlasLabel_1", std::to_string(row.score));
}
