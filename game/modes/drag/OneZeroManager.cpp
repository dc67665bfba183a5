/*
 * Runs the mode in which three pieces are dealt together and the next three come only once the
 * tray is empty. `startNewRound` asks `chooseHand` for a hand, which comes from the tutorial, a
 * saved tray or `drawHand`, in that order of preference. Random hands are weighted by the score
 * through `OneZeroConfig` and redrawn until `isWorthDealing` accepts one. The other overrides give
 * the shared board of `SquareManage` this mode's look, scores and effects.
 */
#include "game/modes/drag/OneZeroManager.h"

#include "game/modes/drag/OneZeroConfig.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

/// In the order of the weights of `OneZeroConfig`.
constexpr Piece kTypes[OneZeroConfig::kTypeCount] = {
    {kShapeSingle, kAngle0},     {kShapeLine2, kAngle90},      {kShapeLine2, kAngle0}, {kShapeCorner, kAngle0},
    {kShapeCorner, kAngle90},    {kShapeLine3, kAngle90},      {kShapeLine3, kAngle0}, {kShapeSquare, kAngle0},
    {kShapeLine4, kAngle90},     {kShapeLine4, kAngle0},       {kShapeJ, kAngle270},   {kShapeL, kAngle270},
    {kShapeT, kAngle0},          {kShapeT, kAngle270},         {kShapeS, kAngle0},     {kShapeS, kAngle90},
    {kShapeBigCorner, kAngle90}, {kShapeBigCorner, kAngle180}, {kShapeLine5, kAngle0}, {kShapeLine5, kAngle90},
    {kShapePlus, kAngle0},       {kShapeU, kAngle270},         {kShapeU, kAngle180},   {kShapeW, kAngle0},
    {kShapeBigT, kAngle0},       {kShapeBigSquare, kAngle0},
};

// Indexed by the number of lines cleared together: three at once give 800, not 3 x 100.
constexpr int kScoresByLines[] = {0, 100, 300, 800, 1500, 2500, 4000, 6000, 10000};
constexpr int kTallScreenTrayLift = 20;
constexpr int kPreviewOpacity = 120;
constexpr float kPreviewScale = 1.0545f;
constexpr Vec2 kScoreDisplay{190, 1092};

} // namespace

// Built once and handed to the base class by the constructor. `chooseHand` reads the first three
// lessons as the tutorial's hand, so there must be at least three, in the order of the slots.
const SquareManage::Style& OneZeroManager::style() {
    static const Style style{.cellSize = 76,
                             .boardBottom = 364,
                             .cellPicture = "animation/main_hok/moshi/pic1.png",
                             .cellScale = 76.0f / 42,
                             .blockScale = 1.11f,
                             .heldScale = 0.95f,
                             .praiseLift = 182,
                             .firstTarget = 100000,
                             .tutorialBoard = "config/onezero/chess.txt",
                             .lessons = {{0, kTypes[1], {2, 0}}, {1, kTypes[2], {1, 2}}, {2, kTypes[7], {0, 0}}}};
    return style;
}

OneZeroManager::OneZeroManager() : SquareManage(style()) {}

bool OneZeroManager::init() {
    setUp(gameData().bannerHeight + (Logic::isFullScene() ? kTallScreenTrayLift : 0));
    if (isInTutorial())
        guideTip(GuideTip::Opening);
    return true;
}

void OneZeroManager::Resurrection() {
    restoreColours();
    playOnIn(kSlideSeconds);
}

// Counts outside the table give 0 rather than reading past its end.
int OneZeroManager::getScoreByRow(int lines) {
    return lines >= 0 && lines < std::ssize(kScoresByLines) ? kScoresByLines[lines] : 0;
}

// Unlike a real placement, this also answers for a piece that only partly fits: blocked cells and
// those off the board are left out, and the rest are returned.
std::vector<Cell> OneZeroManager::getShowBlack(const BoxNode* piece, Vec2 position) const {
    const Cell origin = posByPosition(position);
    const bool isNear = std::min(origin.col, origin.row) >= 0 && std::max(origin.col, origin.row) <= SquareBoard::kSide;
    return isNear ? mBoard.freeCellsUnder(pieceOf(piece), origin) : std::vector<Cell>();
}

// Does nothing while a piece is left in the tray. Slots without a piece in the hand stay empty, as
// can happen with a saved tray.
void OneZeroManager::startNewRound(Deal kind) {
    if (!pieces().empty())
        return;
    const Hand hand = chooseHand(kind);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (hand[slot])
            addToTray(slot, createPiece(*hand[slot]));
    }
}

OneZeroManager::Hand OneZeroManager::chooseHand(Deal kind) const {
    Hand hand = drawHand(kind);
    if (isInTutorial())
        return {style().lessons[0].piece, style().lessons[1].piece, style().lessons[2].piece};
    // One restored piece is enough to use the saved tray. It is dealt as it was, without the test
    // for random hands.
    if (const Hand saved = {restoredPiece(0), restoredPiece(1), restoredPiece(2)}; saved != Hand{})
        return saved;
    // The loop can end as long as a single square fits, because type 0 can come up at any score; a
    // full board is accepted at once.
    while (!isWorthDealing(hand))
        hand = drawHand(kind);
    return hand;
}

// Slots are drawn independently, so a hand may repeat a piece. On a revive the third slot is still
// drawn by score.
OneZeroManager::Hand OneZeroManager::drawHand(Deal kind) const {
    Hand hand;
    for (int slot = 0; slot < kSlots; ++slot) {
        int type = OneZeroConfig::getInstance()->getIndexByScore(mScore);
        // A revive brings the single square and a pair.
        if (kind == Deal::Revive && slot < 2)
            type = slot == 0 ? 0 : 1 + kz::randomBelow(2);
        hand[slot] = kTypes[type];
    }
    return hand;
}

// Only the shape is tried, at `kAngle0`, whatever angle it was dealt at. A full board accepts any
// hand, since no redraw could fit and `chooseHand` would loop forever. Every slot must hold a
// piece here, as `drawHand` ensures.
bool OneZeroManager::isWorthDealing(const Hand& hand) const {
    const auto fitsUnturned = [this](const std::optional<Piece>& piece) { return mBoard.fitsAnywhere({piece->shape}); };
    const bool isBoardFull = !mBoard.fitsAnywhere({kShapeSingle});
    return isBoardFull || std::ranges::any_of(hand, fitsUnturned);
}

Node* OneZeroManager::createPreview(Piece piece, const std::vector<Cell>& cells) const {
    Node* preview = Node::create();
    for (const Cell cell : cells) {
        Sprite* block = preview->add(Sprite::create(blockPicture(piece.shape)), {.at = positionByPos(cell)});
        block->setScale(kPreviewScale);
        block->setOpacity(kPreviewOpacity);
    }
    return preview;
}

// Overshoots to 1.1655, 5% above the resting scale of 1.11, and then settles there.
Action OneZeroManager::landing() const {
    return sequence(scaleTo(0.1f, 1.1655f), scaleTo(0.05f, style().blockScale));
}

// Scores below that of one line, 100, get no label. The label pulses, then shrinks on its way to
// the score display, and the combo is counted only once it arrives.
void OneZeroManager::scoreMotion(int points, Cell cell, _SHAPE_INDEX shape) {
    if (points < getScoreByRow(1))
        return;
    Node* label = add(kzAtlasLabel::createHokWithInt(points, blockColour(shape)), {.at = positionByPos(cell), .z = 15});
    label->setScale(2);
    label->run(sequence(scaleTo(0.1f, 2.3f), scaleTo(0.1f, 2),
                        together(moveTo(0.3f, kz::posChange(kScoreDisplay)), scaleTo(0.3f, 0.7f)),
                        call([this] { countCombo(); }), removeSelf()));
}

void OneZeroManager::addParticle(Cell cell, int value, Removal /*kind*/) {
    // A cell's value is 1 more than its colour, so 1 is taken off for `blockColour`; the particle
    // folders count from 1 again.
    const std::string file = kzTTFLabel::getNameByInt("lizi/lizi%d/single_boom.plist", blockColour(value - 1) + 1);
    add(Particles::create(file), {.at = positionByPos(cell), .z = 11});
}

void OneZeroManager::guideTip(GuideTip kind) {
    showGuideTip(boardNode(), kind, {visibleCenter().x, kind == GuideTip::Opening ? 680 : 580});
}
