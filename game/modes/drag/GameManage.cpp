/*
 * Adapts the shared square game of SquareManage to one board: it hands over the measures and
 * lessons, and decides which pieces are dealt, how a block lands and what lines are worth. A deal
 * goes from startNewRound through newPieceFor to the tray. Tutorial pieces come before restored
 * ones, and those before drawn ones.
 */
#include "game/modes/drag/GameManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

// One piece for each slot; the first two are also the pieces of the lessons in style().
constexpr Piece kTutorialTray[] = {{kShapeLine3}, {kShapeSquare}, {kShapeLine3}};
constexpr int kMiddleSlot = 1;
constexpr int kBlocksOfRevive = 6;
constexpr float kGuideTipY = 680;

} // namespace

// Static, because the constructor passes the result to the base class before this object is built.
// The one Style lives on for the whole program, so references to it stay valid.
const SquareManage::Style& GameManage::style() {
    static const Style style{.cellSize = 80,
                             .boardBottom = 304,
                             .cellPicture = "animation/Start2/fk_back.png",
                             .cellScale = 48.0f / 35,
                             .blockScale = 1.2f,
                             .heldScale = 1,
                             .praiseLift = 152,
                             .firstTarget = 300,
                             .tutorialBoard = "config/tuodong/chess.txt",
                             .lessons = {{0, kTutorialTray[0], {2, 0}}, {0, kTutorialTray[1], {4, 0}}}};
    return style;
}

GameManage::GameManage() : SquareManage(style()) {}

bool GameManage::init() {
    setUp(gameData().bannerHeight);
    LevelUpMotion();
    return true;
}

void GameManage::Resurrection() {
    // The colours come back before blocks are chosen and burst.
    restoreColours();
    removeAsBonus(pickSome(mBoard.filledCells(), kBlocksOfRevive, kz::random));
    playOnIn(kBonusSeconds);
}

void GameManage::startNewRound(Deal kind) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Pieces still in the tray stay. An empty slot first tries to take one that moves up, and
        // gets a new piece only if that fails.
        if (!trayPiece(slot) && !moveUpInto(slot))
            addToTray(slot, createPiece(newPieceFor(slot, kind)));
    }
}

Piece GameManage::newPieceFor(int slot, Deal kind) const {
    // A revive always brings a piece that fits.
    const bool isSingle = kind == Deal::Revive && slot == kMiddleSlot;
    // A piece is drawn even when the tutorial or the resume record then supplies another. On a
    // revive, slot 1 asks for the single block; on other deals no slot asks for a shape.
    const Piece drawn = drawQueuePiece(kz::random, isSingle ? std::optional(kShapeSingle) : std::nullopt);
    return isInTutorial() ? kTutorialTray[slot] : restoredPiece(slot).value_or(drawn);
}

Node* GameManage::createPreview(Piece piece, const std::vector<Cell>& cells) const {
    BoxLine* preview = BoxLine::create(piece.shape, piece.angle);
    preview->setPosition(positionByPos(cells.front()));
    return preview;
}

Action GameManage::landing() const {
    // Blocks rest at a scale of 1.2, so the bounce is 0.97 * 1.2 = 1.164, then 1.03 * 1.2 = 1.236,
    // and back. A change of blockScale needs new numbers here.
    return sequence(scaleTo(0.03f, 1.164f), scaleTo(0.03f, 1.236f), scaleTo(0.03f, style().blockScale));
}

int GameManage::pointsFor(const FullLines& lines) const {
    return kPointsPerCell * static_cast<int>(lines.cellsInClearingOrder().size());
}

void GameManage::scoreMotion(int points, Cell cell, _SHAPE_INDEX /*shape*/) {
    // The combo is counted by the callback of the flying points, not when the score changes.
    flyPoints(this, positionByPos(cell), points, 1, [this] { countCombo(); });
}

void GameManage::addParticle(Cell cell, int value, Removal kind) {
    burstBlock(this, positionByPos(cell), value - 1, kind);
}

void GameManage::guideTip(GuideTip kind) {
    const float shift = kind == GuideTip::Opening ? kOpeningTipShift : 0;
    showGuideTip(boardNode(), kind, {visibleCenter().x + shift, kGuideTipY});
}

void GameManage::GameGuide() {
    // The base class has to open the shade first, since the skip button is added to the current
    // one.
    SquareManage::GameGuide();
    const Size screen = visibleSize();
    TutorialShade::current()->addSkipButton({screen.width * 0.8f, screen.height * 0.4f}, [this] { ignoreGuide(); });
}

void GameManage::ignoreGuide() {
    // Points from the lessons are dropped and the board is emptied before the new tray is dealt.
    mScore = 0;
    for (const Cell cell : mBoard.filledCells())
        removeBox(cell);
    Rotate(Deal::Normal);
    endGuide();
}
