// What the four props do to the board.

#include "game/modes/common/Lightning.h"
#include "game/modes/tapgroup/PaintPanel.h"
#include "game/modes/tapgroup/StartManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 10;

} // namespace

// The steps follow one clock: the flash at 0.7 seconds when the bomb lands, the blast at 0.8 and
// the collapse at 1.02.
void StartManage::throwBomb(Cell cell) {
    constexpr float kFlight = 0.7f, kUntilCollapse = 1.02f;
    const Vec2 start = propButton(Prop::Bomb)->position(), end = posToposition(cell) + Vec2(10, -10);
    // The curve bends towards the side of the screen on which the target lies.
    const Vec2 swing = start + Vec2(end.x < visibleCenter().x ? -200 : 200, 100);
    add(getProp(Prop::Bomb), {.at = start, .z = kEffectZ})
        ->run(sequence(together(bezierTo(kFlight, start, swing, end), scaleTo(0.15f, 1.5f)), removeSelf()));
    kzMusic::playEffect("video/boom.mp3");

    const auto flash = [this, cell] {
        add(Layout::create("animation/prop_skill_bomb.csb"), {.at = posToposition(cell), .z = kEffectZ})
            ->playAndRemove();
    };
    // One chain, so that the blast comes before the collapse however long a frame is.
    run(sequence(after(kFlight, flash), after(0.1f, [this, cell] { detonate(cell); }),
                 after(kUntilCollapse - kFlight - 0.1f, [this] { touchHandle(); })));
}

void StartManage::detonate(Cell cell) {
    for (const Cell hit : stars::blastCells(colourMap, cell)) {
        // The burst needs the block's colour, so it is fired before the block is removed.
        addParticle(hit, colourMap.at(hit), Burst::Plain);
        removeBox(hit, Pop::Earned);
    }
}

void StartManage::shuffleColours() {
    kzMusic::playEffect("video/Props_Rainbow.mp3");
    whirlInPlaceOf(propButton(Prop::Reset), 20);
    std::vector<Action> steps;
    // The board takes all its new colours at once, here; only the pictures follow, one each
    // sixtieth of a second. Sixty blocks thus take about a second, and the game stays busy until
    // endShuffle.
    for (const Cell cell : stars::recolour(colourMap, kz::random))
        steps.push_back(after(1.0f / 60, [this, cell] { showNewColour(cell); }));
    steps.push_back(call([this] { endShuffle(); }));
    run(sequence(std::move(steps)));
}

void StartManage::showNewColour(Cell cell) {
    constexpr float kShrink = 0.1f, kSpring = 0.2f;
    StartBox* old = blockAt(cell);
    // The old block gives up its tag before the new one is added, so that blockAt no longer finds
    // the one that is shrinking away.
    old->setTag(kNoTag);
    old->run(sequence(scaleTo(kShrink, 0), removeSelf()));
    boardClip->add(Layout::create("animation/prop_skill_reset.csb"), {.at = old->position(), .z = 5})
        ->playAndRemove("red");

    StartBox* block = addBlock(cell);
    block->setScale(0);
    // The new block waits until the old one has shrunk, then grows a little too large, a little
    // too small and to its proper size.
    block->run(sequence(delay(kShrink), scaleTo(kSpring, boxscale * 1.1f), scaleTo(kSpring, boxscale * 0.9f),
                        scaleTo(kSpring, boxscale)));
}

// No collapse or check for moves is needed: no block has left its place, and recolour stops only
// when there is a pair.
void StartManage::endShuffle() {
    if (tutorialOn) {
        // The reset never passes through aimProp, which moves the tutorial on for the aimed props,
        // so its step is advanced here.
        ++tutorialStep;
        run(after(1, [this] { setGuideProp(Prop::Lightning); }));
        return;
    }
    setBusy(false);
    beganTip();
}

Node* StartManage::coverBoard() {
    const Color dark = kBlack.withAlpha(kz::kPageDimming);
    Node* cover = add(ColorLayer::create(dark), kCoverZ);
    cover->swallowTouches();
    // The second shade lies inside the board's clip, under the lifted blocks. It is tied to the
    // cover, so removing the cover takes away both.
    cover->whenLeaving([shade = boardClip->add(ColorLayer::create(dark), kShadeZ)] { shade->removeFromParent(); });
    return cover;
}

void StartManage::useProps(Cell cell) {
    // Lightning takes every block of the tapped colour, touching or not. The list is made before
    // the first is destroyed, as the board changes during the chain.
    const std::vector<Cell> propCells = colourMap.cellsOf(colourMap.at(cell));
    for (const Cell target : propCells) {
        blockAt(target)->setBox2();
        blockAt(target)->setZOrder(kLiftedZ);
    }
    const Lightning lightning{
        .parent = boardClip,
        .z = kLiftedZ + 1,
        .beamThickness = 2,
        .centerOf = [this](Cell target) { return posToposition(target); },
        .destroy =
            [this](Cell target) {
                addParticle(target, colourMap.at(target), Burst::Plain);
                removeBox(target, Pop::Earned);
            },
    };
    Node* cover = coverBoard();
    rumbleWhileShown(this, cover);
    cover->run(sequence(lightning.chain(propCells, cell), removeSelf()));
    // This wait runs apart from the chain and grows with the number of targets: ten blocks give
    // ten pop intervals plus 0.2 seconds. If the chain's pace changes, this must still outlast it.
    run(after(static_cast<float>(propCells.size()) * kPopInterval + 0.2f, [this] { touchHandle(); }));
}

// Nothing is paid or changed while the panel is open, so going back costs nothing. The cover keeps
// touches from the board meanwhile.
void StartManage::useProp4(Cell cell) {
    Node* cover = coverBoard();
    StartBox* target = blockAt(cell);
    target->setZOrder(kLiftedZ);
    target->run(forever(sequence(scaleTo(0.5f, boxscale * 0.9f), scaleTo(0.5f, boxscale))));

    // Going back keeps the same block, so its pulse, size and height must all be put back.
    const auto close = [this, cover, target] {
        removeChild("paintpanel");
        cover->removeFromParent();
        target->stopAllActions();
        target->setScale(boxscale);
        target->setZOrder(kBlockZ);
    };
    // Closing comes first because it stops all actions of the block; after paint it would also
    // stop the shrinking and removal of the old one.
    const auto chosen = [this, close, cell](int colour, Vec2 from) {
        close();
        paint(cell, colour, from);
    };
    add(PaintPanel::create({cell, target->position(), colourMap.at(cell), !tutorialOn, close, chosen}),
        {.z = kz::kPageZ, .name = "paintpanel"});
}

void StartManage::paint(Cell cell, int colour, Vec2 from) {
    setBusy(true);
    // Painting over the star's block gives up the limited prop in it, without a reward.
    if (colourMap.keyOf(cell) == limitStarKey)
        limitStarKey = kNoStar;
    payFor(Prop::Paint);
    blockAt(cell)->run(sequence(scaleTo(0.4f, 0), removeSelf()));

    StartBox* block = boardClip->add(StartBox::createBox(colour), {.at = from, .z = kBlockZ});
    const auto land = [this, block, cell, colour] {
        add(Layout::create("animation/prop_skill_paint.csb"), {.at = posToposition(cell), .z = kEffectZ})
            ->playAndRemove("change");
        kzMusic::playEffect("video/qiehuan.mp3");
        // The new block takes the cell's tag only on landing, at 0.5 seconds. The old one has gone
        // by 0.4, so the two never share the tag.
        block->setTag(colourMap.keyOf(cell));
        colourMap.set(cell, colour);
    };
    block->run(sequence(moveTo(0.5f, posToposition(cell)), call(land), scaleTo(0.2f, boxscale),
                        call([this] { touchHandle(); })));
}

void StartManage::getBoom() {
    constexpr float kShowing = 1, kFlight = 0.5f;
    const Vec2 middle = visibleCenter() + Vec2(0, 100);
    setBusy(true);
    Node* rays = add(Sprite::create("animation/tupian/fsx.png"), {.at = middle, .z = kEffectZ});
    rays->run(sequence(rotateBy(kShowing, 100), removeSelf()));

    // The bomb joins the owned stock, not the limited one, and only when the picture has landed
    // after 1.5 seconds. Until then the game is busy.
    const auto credit = [this] {
        ++gameData().propNum[stars::indexOf(Prop::Bomb)];
        propNumShow(Prop::Bomb);
        setBusy(false);
    };
    Node* bomb = add(Sprite::create("animation/tupian/1.png"), {.at = middle, .z = kEffectZ + 1});
    bomb->setScale(3);
    bomb->run(sequence(delay(kShowing),
                       together(moveTo(kFlight, {visibleSize().width - 200, propBarY}), scaleTo(kFlight, 1)),
                       call(credit), removeSelf()));
}
