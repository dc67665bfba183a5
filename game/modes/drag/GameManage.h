#pragma once

#include "game/modes/drag/SquareManage.h"

/// Drag & Fit. The tray is a queue that moves up after every drop, and each level ends with a few blocks vanishing.
class GameManage : public SquareManage {
public:
    static GameManage* create() { return engine::make<GameManage>(); }

    GameManage();
    bool init();

    void Resurrection() override;
    void onRotateButton() override { Rotate(Deal::Normal); }

private:
    void startNewRound(Deal kind) override;
    [[nodiscard]] engine::Node* createPreview(Piece piece, const std::vector<Cell>& cells) const override;
    [[nodiscard]] engine::Action landing() const override;
    [[nodiscard]] int pointsFor(const FullLines& lines) const override;
    void scoreMotion(int points, Cell cell, _SHAPE_INDEX shape) override;
    void addParticle(Cell cell, int value, Removal kind) override;
    void guideTip(GuideTip kind) override;
    void GameGuide() override;

    [[nodiscard]] static const Style& style();
    [[nodiscard]] Piece newPieceFor(int slot, Deal kind) const;
    void ignoreGuide();
};
