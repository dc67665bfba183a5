#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/leaderboard/InfoData.h"

/// The second leaderboard page: for each list a podium, a table of the ranks 4 to 50, and the player's own line.
/// It fills the lists up with made-up players, and ranks the player by the best scores kept on this device.
class HokRank : public engine::Layer, public engine::TableView::Source {
public:
    static constexpr int kUnranked = -1;

    static HokRank* create() { return engine::make<HokRank>(); }
    bool init();

    /// Fills each tab, once, when its list has arrived.
    void dateUpdate(float seconds);
    /// Selects a tab, from 0.
    void pageUpdate(int tab);
    /// Shows a tab's podium and own line.
    void updateTopRank(int tab);

    /// Appends the made-up players.
    void addData(int tab);
    void reSort(int tab);

    [[nodiscard]] static int getSelfScore(int tab);
    [[nodiscard]] int getSelfRank(int tab) const;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* /*table*/, engine::Node* /*cell*/) override {}

private:
    static constexpr int kTabCount = kRankLists.size();

    void initLayer();
    void bindCloseButton();
    void addTab(int tab, engine::Node* clip);
    void setCell(const engine::Node* content, int tab, int index) const;

    engine::Node* rootNode = nullptr;
    engine::Node* selfNode = nullptr;
    int currentTab = 0;
    std::array<engine::TableView*, kTabCount> tables{};
    std::array<engine::Button*, kTabCount> tabButtons{};
    /// By ascending score: the best row is the last.
    std::array<std::vector<InfoData>, kTabCount> rows;
};

namespace kz {

/// Opens a `HokRank` over the running scene.
void openRankScene();

} // namespace kz
