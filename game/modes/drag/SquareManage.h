#pragma once

#include "game/modes/common/BlockEffects.h"
#include "game/modes/common/TutorialShade.h"
#include "game/modes/drag/SquareBoard.h"
#include "game/modes/drag/TrayManage.h"
#include "game/pieces/BoxNode.h"

/// What the two games on the 8 x 8 board have in common: the player drags pieces from a tray of three onto the board,
/// full lines vanish, and the game is lost when no piece fits. `SquareBoard` has the rules; this shows them.
class SquareManage : public TrayManage {
public:
    [[nodiscard]] const SquareBoard& board() const { return mBoard; }
    /// Null for an empty slot.
    [[nodiscard]] BoxNode* trayPiece(int slot) const { return childByTag<BoxNode>(kTrayTag + slot); }
    [[nodiscard]] static Piece pieceOf(const TrayPiece* node);

    /// The middle of a cell.
    [[nodiscard]] engine::Vec2 positionByPos(Cell cell) const;
    /// The cell under a point, which may lie off the board.
    [[nodiscard]] Cell posByPosition(engine::Vec2 point) const;

    [[nodiscard]] std::vector<Cell> getFillBlack(const TrayPiece* piece, engine::Vec2 position) const override;
    [[nodiscard]] bool BoxJudge(const TrayPiece* piece) const override { return mBoard.fitsAnywhere(pieceOf(piece)); }
    /// Whether the tray holds such a piece.
    [[nodiscard]] bool selectBoxExit(_SHAPE_INDEX shape, _ANGLE_INDEX angle) const;

    /// One second of the red packet's countdown, on a board that has been given its label and button.
    void hongbaoFlush(float seconds);

protected:
    /// One drop of the tutorial.
    struct Lesson {
        int slot;
        Piece piece;
        Cell target;
    };

    /// The measures in which the two games differ.
    struct Style {
        float cellSize;
        float boardBottom;
        const char* cellPicture;
        float cellScale;
        float blockScale;
        float heldScale;
        float praiseLift;
        int firstTarget;
        const char* tutorialBoard;
        std::vector<Lesson> lessons;
    };

    explicit SquareManage(const Style& style) : TrayManage(kLevelSteps), mStyle(style) {}

    /// Builds the board and goes on with the saved game, or begins a new one or the tutorial.
    void setUp(int trayHeight);

    // What each game does in its own way.

    /// What shows that the held piece would land on `cells`.
    [[nodiscard]] virtual engine::Node* createPreview(Piece piece, const std::vector<Cell>& cells) const = 0;
    /// What a block does as it is put down.
    [[nodiscard]] virtual engine::Action landing() const = 0;
    [[nodiscard]] virtual int pointsFor(const FullLines& lines) const = 0;
    virtual void scoreMotion(int points, Cell cell, _SHAPE_INDEX shape) = 0;
    virtual void addParticle(Cell cell, int value, Removal kind) = 0;
    virtual void GameGuide();

    // The tray.

    [[nodiscard]] static BoxNode* createPiece(Piece piece);
    /// The piece that the resume record has in a slot, while the tray is being dealt from that record.
    [[nodiscard]] std::optional<Piece> restoredPiece(int slot) const;

    // The board.

    [[nodiscard]] engine::Node* boardNode() const { return mBoardNode; }
    void removeBox(Cell cell);
    /// Takes the blocks off the board at once, and lets them burst one after another.
    void removeAsBonus(const std::vector<Cell>& cells);
    [[nodiscard]] std::vector<Cell> getLevelUpBox() const;
    void LevelUpEliminate() override;
    /// Undoes the greying of a lost game.
    void restoreColours();
    void spriteShow(const std::string& name) override;
    /// The points of a move have reached the score.
    void countCombo();
    void dataSave(bool keep) override;

    // The tutorial.

    [[nodiscard]] bool isInTutorial() const override { return mLesson.has_value(); }
    void endGuide();

    SquareBoard mBoard;

private:
    static constexpr LevelSteps kLevelSteps{.defeatDelay = 0.2f, .countsLossAtOnce = true, .countsWinsToday = false};

    void initChess();
    void addBlock(Cell cell);
    void burst(Cell cell, int value, Removal kind);
    void timeUpdate(float seconds);

    engine::Node* addPreview(const TrayPiece* piece, const std::vector<Cell>& cells) override;
    [[nodiscard]] engine::Vec2 centreOf(Cell cell) const override { return positionByPos(cell); }
    void drop(const TrayPiece* piece, const std::vector<Cell>& cells) override;
    void chessFill(_SHAPE_INDEX shape, const std::vector<Cell>& cells);
    /// Clears the full lines, and gives the seconds that this takes.
    float chessCheck();
    float eliminateAnimation(const FullLines& lines);
    void gameFaild() override;
    [[nodiscard]] BannerSpot levelBannerSpot() override;

    void guideChess();
    [[nodiscard]] const Lesson& lesson() const { return mStyle.lessons[*mLesson]; }
    [[nodiscard]] std::optional<GuidedDrop> guidedDrop() const override;
    void finishLesson() override;

    const Style& mStyle;
    engine::Node* mBoardNode = nullptr;
    bool mRestoring = false;
    std::optional<std::size_t> mLesson;
    float mComboSeconds = 0;
    int mComboCount = 0;
};
