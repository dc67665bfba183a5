/*
 * Deals with the finger and the tray of three pieces, and hands each successful drop to the game.
 * A touch picks a piece by its slot, moving it shows a preview, and letting go either lands it or
 * sends it back. `mHeldSlot` names the piece in hand and `mTouchState` bars new touches while a
 * move plays out. Landing locks the touch, and only the end of the move, outside these functions,
 * or `playOnIn()` frees it again.
 */
#include "game/modes/drag/TrayManage.h"

#include "game/modes/common/TutorialShade.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFirstSlotX = 118;
constexpr float kSlotPitch = 202;
constexpr int kTrayZ = 11;
/// A held piece floats above the finger, which would hide it.
constexpr Vec2 kLift{0, 60};

} // namespace

void TrayManage::setUpTray(const Tray& tray) {
    mTray = tray;
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); }});
}

Vec2 TrayManage::slotPoint(int slot) const {
    // The slots stand at x = 118, 320 and 522.
    return {kFirstSlotX + kSlotPitch * static_cast<float>(slot), mTray.height};
}

TrayPiece* TrayManage::placeInSlot(int slot, TrayPiece* piece) const {
    piece->setScale(mTray.restingScale);
    piece->setPosition(piece->getCenterAnPointX(slotPoint(slot)));
    return piece;
}

void TrayManage::addToTray(int slot, TrayPiece* piece) {
    const Vec2 offStage{visibleSize().width, 0};
    // The tag is set before the slide, so `pieceIn()` finds the piece while it is still coming in.
    add(piece, {.at = placeInSlot(slot, piece)->position() + offStage, .z = kTrayZ, .tag = kTrayTag + slot});
    piece->run(moveBy(kSlideSeconds, -offStage));
}

// The slot must be empty, or two pieces would share a tag. The piece leaves a gap where it stood,
// which is for the caller to fill.
bool TrayManage::moveUpInto(int slot) {
    for (int later = slot + 1; later < kSlots; ++later) {
        if (TrayPiece* piece = pieceIn(later)) {
            piece->setTag(kTrayTag + slot);
            piece->run(moveBy(kSlideSeconds, slotPoint(slot) - slotPoint(later)));
            return true;
        }
    }
    return false;
}

std::vector<TrayPiece*> TrayManage::pieces() const {
    std::vector<TrayPiece*> found;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (TrayPiece* piece = pieceIn(slot))
            found.push_back(piece);
    }
    return found;
}

bool TrayManage::Rotate(Deal kind) {
    // A revive is dealt even while touches are locked, as they still are after a lost move.
    if (kind == Deal::Normal && (mHeldSlot || mTouchState == _TOUCH_STATE::Locked))
        return false;
    // The old pieces go first, since `startNewRound()` fills only empty slots.
    for (TrayPiece* piece : pieces())
        piece->removeFromParent();
    startNewRound(kind);
    if (kind == Deal::Normal)
        BoxFillJudge();
    return true;
}

void TrayManage::playOnIn(float seconds) {
    mState = _GAME_STATE::Running;
    Rotate(Deal::Revive);
    run(after(seconds, [this] {
        // Judged only now, so that blocks cleared in the meantime count; the touch is freed after
        // that.
        BoxFillJudge();
        mTouchState = _TOUCH_STATE::Free;
    }));
}

void TrayManage::BoxFillJudge() {
    for (TrayPiece* piece : pieces()) {
        if (BoxJudge(piece))
            piece->setNormal();
        else
            piece->setGray();
    }
}

bool TrayManage::chessFailedJudge() const {
    // Relies on the last `BoxFillJudge()`. A tray without pieces also counts as failed, so it must
    // be filled before the question is asked.
    return std::ranges::all_of(pieces(), &TrayPiece::isGray);
}

std::optional<int> TrayManage::slotAt(Vec2 point) const {
    // Truncated toward zero on purpose: the first slot also takes the screen's left edge.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const int slot = static_cast<int>((point.x - kFirstSlotX) / kSlotPitch + 0.5f);
    // The slots meet halfway between their points, at x = 219 and 421, and the last one ends at
    // 623.
    const bool isOnTray = point.x != 0 && point.y > 0 && point.y < mTray.top && slot >= 0 && slot < kSlots;
    return isOnTray && pieceIn(slot) ? std::optional(slot) : std::nullopt;
}

bool TrayManage::onTouchBegan(const Touch& touch) {
    // A new touch while a piece is being dragged ends that drag as if the finger had been lifted,
    // and takes nothing itself.
    if (mState != _GAME_STATE::Running || mTouchState == _TOUCH_STATE::Locked || mHeldSlot) {
        // A piece whose touch was taken away from the board is still held.
        onTouchEnded();
        return false;
    }
    const std::optional<int> slot = takesTouch(touch.location) ? std::nullopt : slotAt(touch.location);
    if (!slot || pieceIn(*slot)->isGray())
        return false;
    if (const std::optional<GuidedDrop> guided = guidedDrop()) {
        if (*slot != guided->slot || !TutorialShade::current())
            return false;
        // Hidden, not removed: `returnToTray()` shows it again if the drop goes wrong.
        TutorialShade::current()->setVisible(false);
    }
    mHeldSlot = slot;
    TrayPiece* piece = pieceIn(*slot);
    // Stops a slide that may still be running, which would pull the piece away from the finger.
    piece->stopAllActions();
    piece->setPosition(piece->getCenterAnPoint(touch.location) + kLift);
    piece->setScale(mTray.heldScale);
    return true;
}

void TrayManage::onTouchMoved(const Touch& touch) {
    if (!isDragging())
        return;
    TrayPiece* piece = pieceIn(*mHeldSlot);
    piece->setPosition(piece->getCenterAnPoint(touch.location) + kLift);
    showTipBox(piece);
}

void TrayManage::onTouchEnded() {
    if (isDragging())
        endTouch();
}

void TrayManage::showTipBox(const TrayPiece* piece) {
    const std::vector<Cell> cells = getFillBlack(piece, piece->position());
    // The piece in hand keeps its shape, so the same first cell means the same preview, and it
    // need not be built again at each movement.
    if (!cells.empty() && cells.front() == mTipCell)
        return;
    removeTipBox();
    if (cells.empty())
        return;
    mTipCell = cells.front();
    mPreview = addPreview(piece, cells);
    mPreview->setTag(kPreviewTag);
}

void TrayManage::removeTipBox() {
    if (mPreview)
        mPreview->removeFromParent();
    // Otherwise `showTipBox()` would take the preview for still shown when the piece returns to
    // that cell.
    mTipCell.reset();
}

void TrayManage::endTouch() {
    removeTipBox();
    mTouchState = _TOUCH_STATE::Locked;
    TrayPiece* piece = pieceIn(*mHeldSlot);
    const std::vector<Cell> cells = getFillBlack(piece, piece->position());
    // Fetched before `finishLesson()`, which moves on to the next lesson's target.
    const std::optional<GuidedDrop> guided = guidedDrop();
    // In the tutorial a drop that fits but misses the target goes back too. The test for empty
    // comes first because `front()` needs a cell.
    if (cells.empty() || (guided && cells.front() != guided->target))
        return returnToTray(piece);
    if (guided) {
        runningScene()->removeChild(TutorialShade::kName);
        finishLesson();
    }
    kzMusic::playEffect("video/drop-drag.mp3");
    const auto land = [=, this] {
        // By now the piece has removed itself, so its slot is empty and can be dealt. The touch
        // stays locked when the slot is let go, until `drop()` has played out.
        startNewRound(Deal::Normal);
        mHeldSlot.reset();
        drop(piece, cells);
    };
    piece->run(sequence(moveTo(0.01f, centreOf(cells.front())), removeSelf(), call(land)));
}

void TrayManage::returnToTray(TrayPiece* piece) {
    if (TutorialShade* shade = TutorialShade::current())
        shade->setVisible(true);
    kzMusic::playEffect("video/dropwrong-drag.mp3");
    const auto release = [this] {
        // Kept until the slide and the rest are over, so a normal deal cannot replace the piece on
        // its way back.
        mHeldSlot.reset();
        mTouchState = _TOUCH_STATE::Free;
    };
    piece->setScale(mTray.restingScale);
    piece->run(
        sequence(moveTo(kSlideSeconds, piece->getCenterAnPointX(slotPoint(*mHeldSlot))), after(mTray.rest, release)));
}
