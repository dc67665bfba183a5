#pragma once

#include "engine/animation/Layout.h"
#include "game/modes/common/GroupManage.h"

/// Puzzles: one fixed board of the level map, played on the rules of star popping. It is won when no block is left,
/// and lost when blocks are left but no pair.
class TgLevelScene : public GroupManage {
public:
    /// On `tgLevelManager`'s level. Null when its map cannot be used.
    static TgLevelScene* create() { return engine::make<TgLevelScene>(); }
    bool init();

    /// Lays the same level again.
    void Resurrection() override;

private:
    void addHeading();
    void lay();
    void onTap(engine::Vec2 point);
    void removeBox(Cell cell, Pop pop) override;
    void showBlocksLeft() const;
    void onCollapsed() override;
    void win();
    void lose();
    void showMascot(const std::string& move) const;

    GroupBoard mFirstBoard;
    engine::Layout* mHeading = nullptr;
};
