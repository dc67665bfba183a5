#pragma once

#include "game/modes/common/TutorialShade.h"
#include "game/pieces/BaseManage.h"
#include "game/pieces/Cell.h"
#include "game/pieces/TrayPiece.h"

namespace engine {
class TextNode;
} // namespace engine

/// What all games of dragging have in common: a tray of three pieces below a board, and the finger that takes one from
/// there to the board. A piece that is let go where it does not fit goes back.
class TrayManage : public BaseManage {
public:
    static constexpr int kSlots = 3;
    /// The piece in a slot is the child with this tag plus the slot's number.
    static constexpr int kTrayTag = 1000;

    enum class Deal { Normal = 1, Revive = 2 };

    using BaseManage::run;
    void run() override { start(); }
    void start() override { setPlayState(_GAME_STATE::Running); }

    /// Replaces the whole tray. A normal deal is refused while a piece is held or a move is under way: it then does
    /// nothing and gives false.
    virtual bool Rotate(Deal kind);

    /// The point on which the piece of a slot stands.
    [[nodiscard]] engine::Vec2 slotPoint(int slot) const;

    /// The cells that the piece would cover if it were dropped at `position`; none when it does not fit.
    [[nodiscard]] virtual std::vector<Cell> getFillBlack(const TrayPiece* piece, engine::Vec2 position) const = 0;
    /// Whether the piece fits anywhere.
    [[nodiscard]] virtual bool BoxJudge(const TrayPiece* piece) const = 0;
    /// Whether no piece of the tray can be picked up.
    [[nodiscard]] bool chessFailedJudge() const;
    [[nodiscard]] int getTargetScoreByRound(int /*round*/) const { return mTarget + kTargetStep; }

protected:
    static constexpr int kPointsPerCell = 10;
    static constexpr int kTargetStep = 1000;
    static constexpr int kPreviewTag = 2000;
    static constexpr float kSlideSeconds = 0.1f;
    /// How long the blocks of a level-up or a revive are given to vanish.
    static constexpr float kBonusSeconds = 1.5f;

    /// Where the games with levels differ as a move is lost or a level is passed.
    struct LevelSteps {
        /// Between the move that loses and the greying of the board.
        float defeatDelay;
        /// The loss is counted as the move ends, not once the board greys.
        bool countsLossAtOnce;
        /// A passed level counts towards the day's wins.
        bool countsWinsToday;
    };

    /// Where the banner of a new level stands: on which node, and where on it.
    struct BannerSpot {
        engine::Node* parent;
        engine::Vec2 at;
    };

    explicit TrayManage(const LevelSteps& levelSteps) : mLevelSteps(levelSteps) {}

    struct Tray {
        float height = 0;
        /// Touches below this height go for a piece.
        float top = 0;
        float restingScale = 1, heldScale = 1;
        /// How long a piece that has come back cannot be taken.
        float rest = 0;
    };

    /// The one drop that a step of a tutorial allows.
    struct GuidedDrop {
        int slot;
        Cell target;
    };

    /// From now on the pieces can be dragged.
    void setUpTray(const Tray& tray);

    // What each game does in its own way.

    /// Fills the empty slots, or leaves them empty.
    virtual void startNewRound(Deal kind) = 0;
    /// May keep a touch from the tray, or use it for something else.
    virtual bool takesTouch(engine::Vec2 /*point*/) { return false; }
    /// Adds what shows that the held piece would land on `cells`.
    virtual engine::Node* addPreview(const TrayPiece* piece, const std::vector<Cell>& cells) = 0;
    [[nodiscard]] virtual engine::Vec2 centreOf(Cell cell) const = 0;
    /// Plays out the move of a piece that has landed and whose slot has been filled again. It is for this to free the
    /// touch state in the end.
    virtual void drop(const TrayPiece* piece, const std::vector<Cell>& cells) = 0;
    /// Nothing outside a tutorial.
    [[nodiscard]] virtual std::optional<GuidedDrop> guidedDrop() const = 0;
    virtual void finishLesson() = 0;
    [[nodiscard]] virtual bool isInTutorial() const = 0;
    virtual void guideTip(GuideTip kind) = 0;
    /// Saves the game to be resumed, or with `keep` false as one that is over.
    virtual void dataSave(bool keep) = 0;
    virtual void spriteShow(const std::string& name) = 0;
    /// Greys the board of a lost game, and then lets the scene see the loss.
    virtual void gameFaild() = 0;
    /// Takes a level's bonus blocks off the board, and opens the next level.
    virtual void LevelUpEliminate() = 0;
    [[nodiscard]] virtual BannerSpot levelBannerSpot() = 0;

    // The levels, in TrayManageLevels.cpp.

    /// Ends a move: the game is lost, goes up a level or goes on. Says whether it has been lost.
    bool faildJudge();
    /// Begins a level-up if one is due, and says whether it did.
    virtual bool levelUp();
    /// Stamps the level as passed; the bonus follows.
    void passLevel();
    /// Opens a level.
    virtual void LevelUpMotion();

    /// Null for an empty slot.
    [[nodiscard]] TrayPiece* pieceIn(int slot) const { return childByTag<TrayPiece>(kTrayTag + slot); }
    [[nodiscard]] std::vector<TrayPiece*> pieces() const;
    [[nodiscard]] bool isHoldingPiece() const { return mHeldSlot.has_value(); }
    /// Gives a piece the size and the place that it has in a slot, and returns it.
    TrayPiece* placeInSlot(int slot, TrayPiece* piece) const;
    /// It slides in from the right.
    void addToTray(int slot, TrayPiece* piece);
    /// Moves the next piece of the queue into an empty slot; false when there is none behind it.
    bool moveUpInto(int slot);
    /// Greys the pieces that fit nowhere.
    void BoxFillJudge();
    /// Deals the tray of a revive, which can be played after `seconds`.
    void playOnIn(float seconds);

    /// Null where the scene shows the level.
    engine::TextNode* mLevelLabel = nullptr;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    [[nodiscard]] std::optional<int> slotAt(engine::Vec2 point) const;
    [[nodiscard]] bool isDragging() const { return mHeldSlot && mTouchState == _TOUCH_STATE::Free; }
    void showTipBox(const TrayPiece* piece);
    void removeTipBox();
    void endTouch();
    void returnToTray(TrayPiece* piece);

    const LevelSteps& mLevelSteps;
    Tray mTray;
    std::optional<int> mHeldSlot;
    std::optional<Cell> mTipCell; ///< Where the preview has its origin.
    engine::Weak<engine::Node> mPreview;
};
