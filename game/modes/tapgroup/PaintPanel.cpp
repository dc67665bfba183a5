/*
 * Lays out the picker over one block: two pictures at the block itself, then the frame, and
 * everything else placed from the frame's position. The colour buttons start at its left end and
 * skip the block's present colour. The panel changes no board and does not close itself; its
 * buttons only call the two callbacks in the options, and their owner does the rest.
 */
#include "game/modes/tapgroup/PaintPanel.h"

#include "game/modes/common/GroupManage.h"
#include "game/modes/tapgroup/StarRules.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kButtonZ = 103;

/// Over the block, but kept on the screen at the board's edges.
float frameX(const PaintPanel::Options& options, float width) {
    // The frame is stretched to 1.12 widths, so half of it is 0.56; 0.6 leaves a small gap at the
    // left edge, while 0.56 on the right ends flush with the screen.
    if (options.cell.col < 2)
        return 0.6f * width;
    return options.cell.col >= GroupBoard::kSide - 2 ? visibleSize().width - 0.56f * width : options.center.x;
}

} // namespace

bool PaintPanel::init(const Options& options) {
    add(Sprite::create("animation/tupian/skill2_squaguang.png"), {.at = options.center, .z = 100});
    add(Sprite::create("animation/tupian/skill2_kuangjiantou.png"), {.at = options.center + Vec2(0, 32), .z = 102})
        ->setAnchor({0.5f, 0});

    Sprite* frame = add(Sprite::create("animation/tupian/skill2_kuang.png"), 101);
    const float width = frame->size().width;
    frame->setScale(1.12f, 1);
    frame->setPosition({frameX(options, width), options.center.y + 93});

    // The handlers hold copies of the callbacks, because they run long after the reference to the
    // options has ended.
    const auto goBack = [back = options.back](MenuItem*) { back(); };
    add(kzMenu::createWithImage2("animation/tupian/skill2_back.png", goBack, true),
        {.at = frame->position() + Vec2(width * 0.56f - 38, 0), .z = kButtonZ, .name = "back"})
        ->setEnabled(options.canGoBack);
    addColours(options, frame->position() - Vec2(width / 2, 0));
    return true;
}

void PaintPanel::addColours(const Options& options, Vec2 leftEnd) {
    int slot = 0;
    for (int colour = 1; colour <= stars::kColours; ++colour) {
        if (colour == options.colour)
            continue;
        // Must be built before slot++ below, as both positions use the same slot. With colour 3
        // left out, colour 4 takes slot 2: its button stands at x 177 and its block sets out from
        // 175.
        const auto choose = [chosen = options.chosen, colour, from = leftEnd + Vec2(35 + 70 * slot, 0)](MenuItem*) {
            chosen(colour, from);
        };
        Menu* button = add(kzMenu::createWithImage2(blockPicture(colour - 1), choose, true),
                           {.at = leftEnd + Vec2(25 + 76 * slot++, 0), .z = kButtonZ, .tag = colour});
        button->setAnchor({0, 0});
        button->setScale(boxscale);
    }
}
