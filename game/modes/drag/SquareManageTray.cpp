// The square pieces in the tray.

#include "game/modes/drag/SquareManage.h"

using namespace engine;

BoxNode* SquareManage::createPiece(Piece piece) {
    BoxNode* node = BoxNode::create(piece.shape);
    node->setRotate(piece.angle);
    return node;
}

Piece SquareManage::pieceOf(const TrayPiece* node) {
    // The node must not be null, and one that is no `BoxNode` makes the cast throw.
    const auto& box = dynamic_cast<const BoxNode&>(*node);
    return {box.getShape(), box.getAngle()};
}

bool SquareManage::selectBoxExit(_SHAPE_INDEX shape, _ANGLE_INDEX angle) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pieceIn(slot) && pieceOf(pieceIn(slot)) == Piece{shape, angle})
            return true;
    }
    return false;
}

std::vector<Cell> SquareManage::getFillBlack(const TrayPiece* piece, Vec2 position) const {
    // `position` is the piece's own, already lifted above the finger, so the cells match what the
    // player sees and not the touched point.
    return mBoard.placement(pieceOf(piece), posByPosition(position));
}

Node* SquareManage::addPreview(const TrayPiece* piece, const std::vector<Cell>& cells) {
    // Depth 2 puts the preview beneath the blocks, which stand at 3. The caller tags the node and
    // removes it later.
    return mBoardNode->add(createPreview(pieceOf(piece), cells), 2);
}
