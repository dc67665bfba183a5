/*
 * Shows one block as two sibling sprites, of which one is visible at a time.
 */
#include "game/pieces/StartBox.h"

#include "engine/graphics/Sprite.h"
#include "game/pieces/BlockPictures.h"

using namespace engine;

namespace {

constexpr const char* kNormalName = "box01";
constexpr const char* kHighlightedName = "box02";

} // namespace

bool StartBox::init(int colour) {
    mColour = colour;
    setCascadesOpacity(true);
    // Colours count from 1 here but from 0 in blockPicture, so colour 1 is blue.
    add(Sprite::create(blockPicture(colour - 1)), {.name = kNormalName});
    return true;
}

void StartBox::setHighlighted(bool highlighted) {
    if (highlighted == mHighlighted)
        return;
    mHighlighted = highlighted;
    Node* normal = child(kNormalName);
    // The highlighted sprite is made on first use, then kept and only shown or hidden.
    if (!child(kHighlightedName)) {
        add(Sprite::create(blockPicture(mColour - 1, BlockLook::Highlighted)),
            {.at = normal->position(), .name = kHighlightedName});
    }
    normal->setVisible(!highlighted);
    child(kHighlightedName)->setVisible(highlighted);
}
