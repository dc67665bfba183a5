/*
 * Builds a hexagon piece from one picture per cell and switches its look. The type given to init
 * decides the cells, the colour and the sideways shift that centres the piece. Changing between
 * normal and gray swaps the picture of every child, so the children must all be sprites.
 */
#include "game/modes/drag/AngleNode.h"

#include "engine/graphics/Sprite.h"
#include "game/modes/drag/HexBoard.h"
#include "game/toolkit/Labels.h"

using namespace engine;

namespace {

/// How far each type moves to look centred, in half cells.
constexpr std::array<int, kHexPieceTypes> kShifts{0, -1, 0, 1, -1, 0, -1, 2, -2, -1, -1, -2, 2, -1, 0, -2, -1};

} // namespace

std::string hexPicture(int type) {
    return kzTTFLabel::getNameByInt("animation/Start2/angle_%d.png", hexColourOf(type));
}

bool AngleNode::init(int type) {
    mType = type;
    int tag = 0;
    for (const Cell cell : hexPieceCells(type))
        add(Sprite::create(hexPicture(type)), {.at = hexOffset(cell), .z = 1, .tag = ++tag});
    return true;
}

Vec2 AngleNode::getCenterAnPointX(Vec2 point) const {
    const Vec2 lift{0, kHexPitch.height / 2};
    if (mType < 1 || mType > kHexPieceTypes)
        return lift;
    // Type 8 has a shift of 2 half cells: 2 * 34.5 = 69 at full scale, and 34.5 at half scale. The
    // lift of 29 is not scaled.
    return point + lift + Vec2(kShifts[mType - 1], 0) * (kHexPitch.width / 2 * scaleX());
}

void AngleNode::show(DisplayState state) {
    // Setting the same state again returns here, so the pictures are not loaded anew.
    if (std::exchange(mDisplayState, state) == state)
        return;
    for (const Ref<Node>& hexagon : children())
        static_cast<Sprite&>(*hexagon).setPicture(isGray() ? kGrayHexPicture : hexPicture(mType));
}
