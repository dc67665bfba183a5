#pragma once

#include "game/modes/common/GroupBoard.h"
#include "game/pieces/BaseManage.h"
#include "game/pieces/StartBox.h"

/// The scale of a block at rest, which leaves a seam between neighbours.
inline constexpr float boxscale = 0.98f;

/// What star popping and the level map have in common: the board, its blocks, and all that a tap on a group
/// sets off. Further groups may be tapped while one is popping; the board collapses when the last is gone.
class GroupManage : public BaseManage {
public:
    using BaseManage::run;
    void run() override { start(); }
    /// Gives the busy state for as long as a chain of actions holds the board.
    void start() override;

    [[nodiscard]] const GroupBoard& board() const { return colourMap; }
    /// The centre of a cell.
    [[nodiscard]] engine::Vec2 posToposition(Cell cell) const;
    /// The cell of a point on the board.
    [[nodiscard]] Cell positionTopos(engine::Vec2 point) const;
    /// Null for a cell that has none.
    [[nodiscard]] StartBox* blockAt(Cell cell) const { return boardClip->childByTag<StartBox>(colourMap.keyOf(cell)); }

    [[nodiscard]] static int getScoreByNum(int blocks) { return pointsForGroup(blocks); }
    /// Appends the group of a cell.
    void boxAdd(Cell cell, std::vector<Cell>& list) const;
    [[nodiscard]] std::vector<Cell> boxGet(Cell cell) const { return colourMap.groupAt(cell); }
    /// Sorts cells column by column, upward or downward.
    static void boxSequence(std::vector<Cell>& cells, bool upward);
    [[nodiscard]] bool singelCanEliminate(Cell cell) const { return colourMap.hasPartner(cell); }
    [[nodiscard]] bool chessCanEliminate() const { return colourMap.hasPair(); }

protected:
    enum class Burst { Plain, WithFlash };
    enum class Pop {
        Silent = 0,
        Sounding = 1,
        /// Sounding, and by the player's doing, so that what the block holds is won.
        Earned = 2,
    };

    static constexpr int kBoardZ = 10, kBlockZ = 3;
    /// From one block of a group to the next.
    static constexpr float kPopInterval = 0.12f;
    /// The middle of the board, for points that belong to no cell.
    static constexpr Cell kMiddleCell{5, 5};

    /// Makes room for `colourMap`; one with fewer cells gets larger ones, in the middle of the usual place. The board
    /// is busy until told otherwise.
    void initChess();
    /// A chain of actions takes the board or lets go of it. A paused or finished game keeps its state.
    void setBusy(bool busy);
    [[nodiscard]] bool isRunning() const { return mState == _GAME_STATE::Running; }
    [[nodiscard]] engine::Rect boardArea() const;
    [[nodiscard]] bool isOnBoard(engine::Vec2 point) const;
    /// Whether a cell holds a block that is not on its way out.
    [[nodiscard]] bool canBeTapped(Cell cell) const;
    /// Where banners and praise stand.
    [[nodiscard]] engine::Vec2 bannerPlace() const;

    /// A new block for a filled cell, in its place.
    virtual StartBox* addBlock(Cell cell);
    /// Drops the blocks of a new board in from above, and gives the seconds within which they stand.
    float chessAppear();

    /// Marks and gives the group of a tapped cell; none for a block that stands alone.
    std::vector<Cell> boxTip(Cell cell);
    /// Takes the marked blocks away one after another, and collapses the board after the last pending group.
    void popGroup(std::vector<Cell> group);
    /// Called for each block of a tapped group, just before it goes.
    virtual void cubeCollect(Cell /*cell*/) {}
    virtual void removeBox(Cell cell, Pop pop);

    /// Collapses the board, and calls `onCollapsed` when the blocks stand again.
    void touchHandle();
    /// Sets the blocks in motion, and gives the seconds that they need.
    float chessMove();
    virtual void onBlockMoved(GroupBoard::Move /*move*/) {}
    virtual void onCollapsed() = 0;

    void addParticle(Cell cell, int colour, Burst burst);
    /// Digits that fly from a cell to the score.
    void scoreMotion(int points, Cell cell);
    /// Shows and sounds the praise that a group of that size earns, and gives its picture's name; null for none.
    const char* praiseGroup(int blocks) const;

    /// Pop sounds rise in turn within a group.
    static inline int popSoundCounter = 0;

    GroupBoard colourMap;
    /// Holds the blocks, each tagged with its cell's key.
    engine::Node* boardClip = nullptr;
    int boardBottom = 0;
    /// Tapped groups that have not gone yet, and their cells.
    int popsPending = 0;
    std::vector<Cell> poppingCells;

private:
    StartBox* retag(GroupBoard::Move move);
    void endPop();
    /// How much larger than their pictures the blocks are.
    [[nodiscard]] float zoom() const;

    float mCellSize = 0;
    bool mBusy = false;
};
