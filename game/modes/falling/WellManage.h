#pragma once

#include "game/modes/common/Praise.h"
#include "game/modes/common/TutorialShade.h"
#include "game/modes/falling/Well.h"
#include "game/pieces/BaseManage.h"
#include "game/pieces/BlockPictures.h"
#include "game/pieces/BoxNode.h"

#include <algorithm>

/// What the two falling-block modes share: pieces fall into a well and lock there, full rows clear, and levels go by
/// until a piece finds no room. A mode adds its way of steering, its tutorial and its resume record.
class WellManage : public BaseManage {
public:
    using BaseManage::run;
    void run() override;
    void start() override { setPlayState(_GAME_STATE::Running); }
    /// Clears the lowest rows, and deals the next piece after that.
    void Resurrection() override;
    /// Lets a paused game go on when no page lies over it any more.
    void pauseupdate();

    [[nodiscard]] const Well& well() const { return mWell; }
    /// The falling piece; its shape is `kNoShape` while there is none.
    [[nodiscard]] const _POINT_TIP& piece() const { return mPiece; }
    [[nodiscard]] bool hasPiece() const { return mPiece.shape != kNoShape; }
    [[nodiscard]] int lineCount() const { return mLineCount; }
    [[nodiscard]] bool isGuide() const { return mIsGuide; }

    /// The middle of a cell.
    [[nodiscard]] engine::Vec2 chessPos(Cell cell) const;
    /// The cell under a point. Up to a cell beyond the left wall or the floor still counts as the first.
    [[nodiscard]] Cell positionToPos(engine::Vec2 point) const;

    /// Shows words over the well, which swell once and go.
    void textShow(const std::string& text, float size, engine::Vec2 position);

protected:
    static constexpr int kGhostZ = 2, kBlockZ = 3, kWordsZ = 4;
    static constexpr float kLockPause = 0.2f; ///< How long a piece that was sent down lies there before it locks.
    static constexpr float kDropEasing = 5;
    static constexpr const char* kDropSound = "video/drop-Ziderir.mp3";

    /// How the two modes differ.
    struct Style {
        int columns, rows;
        float cellSize;
        float margin, floorGap; ///< What is shown of the ground beside the cells, and below them.
        const char* cellPicture;
        float cellScale, blockScale, flashScale;
        PraiseMotion praise;

        int firstShapes, laterShapes; ///< How many shapes a new game's queue is drawn from, and every later piece.
        std::array<_SHAPE_INDEX, 2> tutorialShapes;
        int firstTarget;
        float gainPerLevel; ///< What a level takes off the time in which a piece falls one row.
        float bannerSeconds, lossSeconds, reviveSeconds;
        int reviveRows;
    };

    /// `floor` is the middle of the well's lower edge.
    void initChess(const Style& style, engine::Vec2 floor, engine::Vec2 praisePos);
    /// Goes on with the game in a resume record, or begins a new one, and shows its banner. The record may be null.
    template <typename Record>
    void openGame(const Record* record);
    /// Marks a record as holding the game as it stands, or as holding none.
    template <typename Record>
    void store(Record& record, bool keep) const;
    /// Drops whatever is going on, and empties the well for level 1.
    void newGame();

    // What a mode fills in.

    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& touch) = 0;
    virtual void onTouchEnded(const engine::Touch& touch) = 0;
    /// A frame of running play.
    virtual void timeSchedule(float seconds) = 0;
    /// Says whether the new piece has anywhere to go.
    virtual bool onSpawned() = 0;
    /// A tick of gravity with room below the piece.
    virtual void onFall() = 0;
    /// Whether a piece that rests at a tick of gravity locks.
    [[nodiscard]] virtual bool mayLock() const { return true; }
    /// Takes away whatever showed where the piece could land.
    virtual void removeLandingMarks() = 0;
    virtual void scoreMotion(int points, Cell cell) = 0;
    /// The target of the level that has just been reached, and the rows that are cleared for it.
    [[nodiscard]] virtual int nextTarget() const = 0;
    [[nodiscard]] virtual int bonusRows() const = 0;
    virtual void showBanner() = 0;
    virtual void dataSave(bool keep) = 0;
    /// Sets the tutorial up, and gives its board.
    virtual Well guideChess() = 0;
    virtual void guideTip(GuideTip tip) = 0;

    // The piece.

    /// Deals the next piece.
    virtual void startDropBox();
    void scheduleGravity(float interval);
    /// A tick of gravity.
    void boxDropUpdate();
    [[nodiscard]] bool canSteer() const;
    [[nodiscard]] bool boxMoveJudge(Cell step) const { return mWell.canSlide(mPiece, step); }
    void boxDropOneLine() { placePiece(mPiece.moved(kStepDown)); }
    /// Gives the piece a pose, and shows it there at once.
    void placePiece(const _POINT_TIP& pose);
    /// Locks the piece where it is, and plays out what follows.
    void lockPiece();
    void gameFiled();

    /// Neither of these two disturbs a game that is paused.
    void holdPlay();
    void releasePlay();

    void slideBlocks(const std::vector<BlockMove>& moves, float seconds, engine::Easing easing = {});
    /// A translucent piece in a white outline, which tells it from its neighbours.
    [[nodiscard]] static engine::Node* createLandingMark(_SHAPE_INDEX shape, _ANGLE_INDEX angle);
    /// A piece for a tutorial's shade to leave bright.
    [[nodiscard]] engine::Node* createHole(const _POINT_TIP& pose) const;
    /// Shows the closing title, and saves. The mode has marked its tutorial as done.
    void closeTutorial();

    [[nodiscard]] const Style& style() const { return *mStyle; }

    Well mWell;
    _POINT_TIP mPiece;
    int mLineCount = 0; ///< Rows cleared in this game.
    bool mIsGuide = false;
    int mGuideStep = 0;         ///< Ticks of gravity in the tutorial.
    bool mTouchOnTip = false;   ///< The finger that is down is steering this piece.
    engine::Vec2 mLostTouchPos; ///< Where it last did anything.
    engine::Vec2 mPraisePos;
    engine::Node* mChessClip = nullptr;
    BoxNode* mRecentBox = nullptr; ///< Shows `mPiece`.

private:
    static constexpr const char* kGravityKey = "boxDropUpdate";
    /// What a loss leaves to be done: the dimming of its blocks, and the verdict.
    static constexpr int kLossTag = 1;

    void showOpening();
    void initNextBox();
    /// Moves the queue on by one shape.
    void createNextBox();
    void spawn();
    void removePiece();
    /// False when part of the piece is left above the well.
    bool boxSure();
    void checkChess(Cell lockCell);
    /// Bursts the blocks of full rows after `lead` seconds, lets the rest sink, and gives the seconds from now until
    /// that is over. The wait is part of the chain, so that no timer started beside it overtakes it in a stalled frame.
    float rollEliminate(const std::vector<int>& rows, float lead = 0);

    bool levelUp();
    void LevelUpEliminate();
    /// Completes and clears up to `count` of the lowest rows, for no points. Gives the seconds until the rows have
    /// gone; none when there was nothing to do.
    float levelUpReward(int count);
    void LevelUpMotion();

    engine::Sprite* addBlock(Cell cell, BlockLook look = BlockLook::Normal);
    [[nodiscard]] engine::Sprite* blockAt(Cell cell) const;
    void setBlockLook(Cell cell, BlockLook look);
    void addParticle(Cell cell);
    void removeBox(Cell cell);
    void spriteShow(const std::string& name);

    const Style* mStyle = nullptr;
    engine::Vec2 mCorner; ///< The lower left corner of the first cell.
    /// The piece that was falling when a resumed game was left.
    std::optional<_POINT_TIP> mResumedPiece;
};

template <typename Record>
void WellManage::openGame(const Record* record) {
    mIsGuide = record && !record->guideDone;
    if (record && record->isSave) {
        mWell = Well(Record::kColumns, Record::kRows, record->board);
        mLevel = record->level;
        mScore = record->score;
        mTarget = record->target;
        std::ranges::transform(record->next, mNextBox.begin(),
                               [](int shape) { return _SHAPE_INDEX{std::max(shape, 0)}; });
        // A record left while no piece was falling holds a negative shape; the queue deals the first piece then.
        if (record->shape >= 0)
            mResumedPiece = {_SHAPE_INDEX{record->shape}, kAngle0, record->col, record->row};
    } else {
        newGame();
    }
    showOpening();
}

template <typename Record>
void WellManage::store(Record& record, bool keep) const {
    record.isSave = keep;
    record.guideDone = true;
    if (!keep)
        return;
    std::ranges::copy(mWell.values(), record.board.begin());
    record.level = mLevel;
    record.score = mScore;
    record.target = mTarget;
    record.shape = mPiece.shape;
    record.col = mPiece.col;
    record.row = mPiece.row;
    std::ranges::copy(mNextBox, record.next.begin());
}
