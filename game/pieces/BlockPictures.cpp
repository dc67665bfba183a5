/*
 * Builds a picture path from a wrapped colour and a look: colour 6, dimmed, gives
 * "animation/Start/el_green21.png".
 */
#include "game/pieces/BlockPictures.h"

std::string blockPicture(int colour, BlockLook look) {
    constexpr const char* kNames[kBlockColours] = {"blue", "green", "purple", "pink", "yellow"};
    constexpr const char* kSuffixesByLook[] = {"2.png", "21.png", "211.png"};
    return std::string("animation/Start/el_") + kNames[blockColour(colour)] + kSuffixesByLook[static_cast<int>(look)];
}
