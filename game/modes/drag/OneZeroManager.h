#pragma once

#include "game/modes/drag/SquareManage.h"

/// Three at a Time. The tray is only refilled when it is empty, several lines at once are worth far more than each by
/// itself, and there are no levels.
class OneZeroManager : public SquareManage {
public:
    static OneZeroManager* create() { return engine::make<OneZeroManager>(); }

    OneZeroManager();
    bool init();

    /// Only deals a new tray.
    void Resurrection() override;

    [[nodiscard]] static int getScoreByRow(int lines);
    /// The cells on the board and free among those that the piece would cover at `position`.
    [[nodiscard]] std::vector<Cell> getShowBlack(const BoxNode* piece, engine::Vec2 position) const;

    [[nodiscard]] int getmScore() const { return mScore; }
    void setmScore(int score) { mScore = score; }
    [[nodiscard]] int getmLevel() const { return mLevel; }
    void setmLevel(int level) { mLevel = level; }
    [[nodiscard]] int getmTarget() const { return mTarget; }
    void setmTarget(int target) { mTarget = target; }
    [[nodiscard]] _GAME_STATE getGameState() const { return mState; }
    void setGameState(_GAME_STATE state) { mState = state; }

private:
    using Hand = std::array<std::optional<Piece>, kSlots>;

    void startNewRound(Deal kind) override;
    [[nodiscard]] engine::Node* createPreview(Piece piece, const std::vector<Cell>& cells) const override;
    [[nodiscard]] engine::Action landing() const override;
    [[nodiscard]] int pointsFor(const FullLines& lines) const override { return getScoreByRow(lines.count()); }
    void scoreMotion(int points, Cell cell, _SHAPE_INDEX shape) override;
    void addParticle(Cell cell, int value, Removal kind) override;
    bool levelUp() override { return false; }
    void LevelUpMotion() override {}
    void guideTip(GuideTip kind) override;

    [[nodiscard]] static const Style& style();
    [[nodiscard]] Hand drawHand(Deal kind) const;
    [[nodiscard]] Hand chooseHand(Deal kind) const;
    [[nodiscard]] bool isWorthDealing(const Hand& hand) const;
};
