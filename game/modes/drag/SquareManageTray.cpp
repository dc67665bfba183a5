// The tray, and the finger that drags its pieces.

#include "game/modes/drag/SquareManage.h"

#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFirstSlotX = 118;
constexpr float kTrayScale = 0.5f;
constexpr int kTrayZ = 11;
/// A held piece floats above the finger, which would hide it.
constexpr Vec2 kLift{0, 60};

} // namespace

Vec2 SquareManage::slotPoint(int slot) const {
    return {kFirstSlotX + kSlotPitch * static_cast<float>(slot), mTrayHeight};
}

BoxNode* SquareManage::createTrayPiece(int slot, Piece piece) const {
    BoxNode* node = BoxNode::create(piece.shape);
    node->setScale(kTrayScale);
    node->setRotate(piece.angle);
    node->setPosition(node->getCenterAnPointX(slotPoint(slot)));
    return node;
}

void SquareManage::addToTray(int slot, Piece piece) {
    const Vec2 offStage{visibleSize().width, 0};
    BoxNode* node = createTrayPiece(slot, piece);
    add(node, {.at = node->position() + offStage, .z = kTrayZ, .tag = kTrayTag + slot});
    node->run(moveBy(kSlideSeconds, -offStage));
}

std::vector<BoxNode*> SquareManage::trayPieces() const {
    std::vector<BoxNode*> pieces;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (BoxNode* piece = trayPiece(slot))
            pieces.push_back(piece);
    }
    return pieces;
}

void SquareManage::Rotate(Deal kind) {
    if (kind == Deal::Normal && (mHeldSlot || mTouchState == _TOUCH_STATE::Locked))
        return;
    for (BoxNode* piece : trayPieces())
        piece->removeFromParent();
    startNewRound(kind);
    if (kind == Deal::Normal)
        BoxFillJudge();
}

void SquareManage::BoxFillJudge() {
    for (BoxNode* piece : trayPieces()) {
        if (BoxJudge(piece))
            piece->setNormal();
        else
            piece->setGray();
    }
}

bool SquareManage::selectBoxExit(_SHAPE_INDEX shape, _ANGLE_INDEX angle) const {
    return std::ranges::count(trayPieces(), Piece{shape, angle}, pieceOf) > 0;
}

bool SquareManage::chessFailedJudge() const {
    return std::ranges::all_of(trayPieces(), &BoxNode::isGray);
}

std::vector<Cell> SquareManage::getFillBlack(const BoxNode* piece, Vec2 position) const {
    return mBoard.placement(pieceOf(piece), posByPosition(position));
}

std::optional<int> SquareManage::slotAt(Vec2 point) const {
    const int slot = static_cast<int>((point.x - kFirstSlotX) / kSlotPitch + 0.5f);
    const bool isOnTray = point.x != 0 && point.y > 0 && point.y < mStyle.boardBottom && slot >= 0 && slot < kSlots;
    return isOnTray && trayPiece(slot) ? std::optional(slot) : std::nullopt;
}

bool SquareManage::onTouchBegan(const Touch& touch) {
    if (mState != _GAME_STATE::Running || mTouchState == _TOUCH_STATE::Locked || mHeldSlot) {
        // A piece whose touch was taken away from the board is still held.
        onTouchEnded();
        return false;
    }
    const std::optional<int> slot = slotAt(touch.location);
    if (!slot || trayPiece(*slot)->isGray())
        return false;
    if (isInTutorial()) {
        if (*slot != lesson().slot || !TutorialShade::current())
            return false;
        TutorialShade::current()->setVisible(false);
    }
    mHeldSlot = slot;
    BoxNode* piece = trayPiece(*slot);
    piece->stopAllActions();
    piece->setPosition(piece->getCenterAnPoint(touch.location) + kLift);
    piece->setScale(mStyle.heldScale);
    return true;
}

void SquareManage::onTouchMoved(const Touch& touch) {
    if (!isDragging())
        return;
    BoxNode* piece = trayPiece(*mHeldSlot);
    piece->setPosition(piece->getCenterAnPoint(touch.location) + kLift);
    showTipBox(piece);
}

void SquareManage::onTouchEnded() {
    if (isDragging())
        endTouch();
}

void SquareManage::showTipBox(const BoxNode* piece) {
    const std::vector<Cell> cells = getFillBlack(piece, piece->position());
    if (!cells.empty() && cells.front() == mTipCell)
        return;
    removeTipBox();
    if (cells.empty())
        return;
    mTipCell = cells.front();
    mBoardNode->add(createPreview(pieceOf(piece), cells), {.z = 2, .tag = kPreviewTag});
}

void SquareManage::removeTipBox() {
    mBoardNode->removeChildByTag(kPreviewTag);
    mTipCell.reset();
}

void SquareManage::endTouch() {
    removeTipBox();
    mTouchState = _TOUCH_STATE::Locked;
    BoxNode* piece = trayPiece(*mHeldSlot);
    const std::vector<Cell> cells = getFillBlack(piece, piece->position());
    if (cells.empty() || (isInTutorial() && cells.front() != lesson().target))
        return returnToTray(piece);
    if (isInTutorial())
        finishLesson();
    kzMusic::playEffect("video/drop-drag.mp3");
    piece->run(sequence(moveTo(0.01f, positionByPos(cells.front())), call([=, this] { drop(piece, cells); })));
}

void SquareManage::returnToTray(BoxNode* piece) {
    if (TutorialShade* shade = TutorialShade::current())
        shade->setVisible(true);
    kzMusic::playEffect("video/dropwrong-drag.mp3");
    const auto release = [this] {
        mHeldSlot.reset();
        mTouchState = _TOUCH_STATE::Free;
    };
    piece->setScale(kTrayScale);
    piece->run(sequence(moveTo(kSlideSeconds, piece->getCenterAnPointX(slotPoint(*mHeldSlot))), call(release)));
}
