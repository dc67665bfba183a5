/*
 * Builds and updates the board shared by the two drag games, starting from a saved game, the
 * tutorial or an empty board. `mBoard` holds the values and `mBoardNode` the sprites; a tag equal
 * to the cell's index ties the two together, so a change to one needs its match in the other.
 * `setUp()` has to come first: it settles the board, draws it and deals the tray. `dataSave()`
 * later writes the state that the next `setUp()` reads back.
 */
#include "game/modes/drag/SquareManage.h"

#include "game/modes/common/Praise.h"
#include "game/modes/common/RedPacketWaits.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBoardZ = 10;
constexpr int kBlockZ = 3;
constexpr int kPraiseZ = 4;
constexpr float kHalfSide = SquareBoard::kSide / 2.0f;
constexpr float kFirstLessonDelay = 2;
constexpr float kComboSeconds = 2;
constexpr int kHighestComboSound = 12;

/// Rounds down, except that a whole negative number also counts to the cell below it.
int cellNumber(float cells) {
    // -0.25 becomes -1.25 and is cut to -1. Without the shift it would be cut to 0, and a point
    // just left of the board would count as column 0.
    return static_cast<int>(cells < 0 ? cells - 1 : cells);
}

} // namespace

void SquareManage::setUp(int trayHeight) {
    const _onezerodata& record = gameData().oneZeroData;
    setUpTray({.height = static_cast<float>(trayHeight),
               .top = mStyle.boardBottom,
               .restingScale = 0.5f,
               .heldScale = mStyle.heldScale});
    initChess();

    if (!record.guideDone) {
        gameData().isGuiding = true;
        mLesson = 0;
        guideChess();
        run(after(kFirstLessonDelay, [this] { GameGuide(); }));
    }
    // Read after the lesson has been set, since `isInTutorial()` looks at `mLesson`: a tutorial
    // never resumes a save.
    mRestoring = record.isSave && !isInTutorial();
    if (mRestoring)
        mBoard = SquareBoard(record.board);
    for (const Cell cell : mBoard.filledCells())
        addBlock(cell);

    // `mRestoring` must still hold here, because `restoredPiece()` gives the saved pieces only
    // while it is set. It is cleared below so that later deals are new ones.
    startNewRound(Deal::Normal);
    mLevel = mRestoring ? record.level : 1;
    mScore = mRestoring ? record.score : 0;
    mTarget = mRestoring ? record.target : mStyle.firstTarget;
    mRestoring = false;

    schedule("timeUpdate", 0, [this](float seconds) { timeUpdate(seconds); });
}

void SquareManage::initChess() {
    const float side = mStyle.cellSize * SquareBoard::kSide;
    const Rect area{{visibleCenter().x - side / 2, mStyle.boardBottom}, {side, side}};
    mBoardNode = add(ClipNode::create(DrawNode::createRect(area)), kBoardZ);
    for (const Cell cell : SquareBoard::allCells())
        add(Sprite::create(mStyle.cellPicture), {.at = positionByPos(cell)})->setScale(mStyle.cellScale);
}

Vec2 SquareManage::positionByPos(Cell cell) const {
    // Columns count from the screen's middle and rows from the board's bottom: cell (0, 0) lies
    // 3.5 cells left of the middle and half a cell up. `posByPosition()` adds the 4 back.
    const Vec2 inCells = Vec2{cell.col, cell.row} + Vec2{0.5f - kHalfSide, 0.5f};
    return Vec2{visibleCenter().x, mStyle.boardBottom} + inCells * mStyle.cellSize;
}

Cell SquareManage::posByPosition(Vec2 point) const {
    const Vec2 inCells = (point - Vec2{visibleCenter().x, mStyle.boardBottom}) / mStyle.cellSize;
    return {cellNumber(inCells.x + kHalfSide), cellNumber(inCells.y)};
}

void SquareManage::addBlock(Cell cell) {
    // The picture comes from the value in `mBoard`, which counts from one, so the cell must be
    // filled before this is called.
    Sprite* block = Sprite::create(blockPicture(mBoard.at(cell) - 1));
    block->setScale(mStyle.blockScale);
    mBoardNode->add(block, {.at = positionByPos(cell), .z = kBlockZ, .tag = SquareBoard::indexOf(cell)});
}

void SquareManage::removeBox(Cell cell) {
    mBoard.take(cell);
    mBoardNode->removeChildByTag(SquareBoard::indexOf(cell));
}

// Only the sprite goes here. Callers have already taken the cell from `mBoard`, which is why the
// value is passed in.
void SquareManage::burst(Cell cell, int value, Removal kind) {
    addParticle(cell, value, kind);
    mBoardNode->removeChildByTag(SquareBoard::indexOf(cell));
}

void SquareManage::spriteShow(const std::string& name) {
    showPraise(mBoardNode, name, {.at = visibleCenter() + Vec2{0, mStyle.praiseLift}, .z = kPraiseZ});
}

void SquareManage::timeUpdate(float seconds) {
    if (mState != _GAME_STATE::Running)
        return;
    mComboSeconds += seconds;
    if (mComboSeconds > kComboSeconds)
        mComboCount = 0;
}

void SquareManage::countCombo() {
    mComboSeconds = 0;
    // The first points after a pause play number 1, and from the twelfth in a row on the sound
    // stays at 12.
    mComboCount = std::min(mComboCount + 1, kHighestComboSound);
    kzMusic::playEffect(kzTTFLabel::getNameByInt("video/score%02d.mp3", mComboCount));
}

void SquareManage::dataSave(bool keep) {
    _onezerodata& record = gameData().oneZeroData;
    // When nothing is to be resumed, the other fields keep their old contents; `setUp()` ignores
    // them while `isSave` is false.
    record.isSave = keep && !isInTutorial();
    if (record.isSave) {
        record.board = mBoard.values();
        record.level = mLevel;
        record.score = mScore;
        record.target = mTarget;
        for (int slot = 0; slot < kSlots; ++slot) {
            const BoxNode* piece = trayPiece(slot);
            record.shape[slot] = piece ? piece->getShape() : kNoShape;
            record.angle[slot] = piece ? piece->getAngle() : -1;
        }
    }
    gameData().dataSave();
}

std::optional<Piece> SquareManage::restoredPiece(int slot) const {
    const _onezerodata& record = gameData().oneZeroData;
    if (!mRestoring || record.shape[slot] == kNoShape)
        return std::nullopt;
    // An empty slot is saved with angle -1; the lower bound of 0 keeps such a value out of the
    // piece.
    return Piece{_SHAPE_INDEX{record.shape[slot]}, _ANGLE_INDEX{std::max(record.angle[slot], 0)}};
}

void SquareManage::hongbaoFlush(float /*seconds*/) {
    auto* countdown = child<TextNode>("hongbaofnt");
    // A reference, so the countdown below runs in the record itself.
    int& secondsLeft = gameData().oneZeroData.hongbaoTime;
    if (!countdown)
        return;
    if (secondsLeft > 0) {
        // The step from 1 to 0 still shows the zero. The packet starts to rock one call later, and
        // hiding the label then keeps that endless action from being started again.
        countdown->setText(kz::clockText(--secondsLeft));
    } else if (secondsLeft == 0 && countdown->isVisible()) {
        if (Node* packet = child("hongbaomenu"))
            packet->run(forever(sequence(rotateTo(0.5f, -2), rotateTo(0.5f, 2))));
        countdown->setVisible(false);
        countdown->setText(kz::clockText(waitAfterNextClaim(gameData().hongbaoNum)));
    }
}
