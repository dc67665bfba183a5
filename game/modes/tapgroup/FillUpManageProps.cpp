// The fill-up mode's prop blocks, and the props that are chosen before a game.

#include "game/modes/common/Lightning.h"
#include "game/modes/tapgroup/FillUpArt.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;
using namespace fillup;

namespace {

constexpr const char* kPreviewName = "prop";
constexpr int kPreviewZ = 8;
constexpr int kFirstPreviewTag = 100;
constexpr int kPreviewChangeAction = 1;
constexpr float kPreviewExitSeconds = 0.6f;

constexpr int kBlockerZ = 9, kBlockerTag = 9;
constexpr int kCarrierZ = 100, kTargetZ = 101, kStrikeZ = 102;
constexpr float kStrikeInterval = 0.08f;
constexpr float kStrikeScale = 2;
constexpr float kBeamThickness = 2.5f;
constexpr float kLightningAfterglow = 0.2f;

constexpr float kWaveInterval = 0.15f;
constexpr float kSwapDelay = 0.1f;
constexpr float kWaveAfterglow = 0.12f;
constexpr int kFlashZ = 8;

constexpr int kHeadStart = 50000;
constexpr int kFreezeSeconds = 8;
constexpr float kExtraClearInterval = 0.1f;

Action rippleFrom(Vec2 center) {
    return sequence(
        ripple(0.6f, {.columns = 35, .rows = 25, .center = center, .radius = 550, .waves = 3, .amplitude = 40}),
        ripple(0.1f, {.columns = 32, .rows = 24, .radius = 10, .waves = 1, .amplitude = 0}));
}

} // namespace

void FillUpManage::addPropPlate() {
    Node* plate = add(Sprite::create("animation/Start/frame0.png"),
                      {.at = kz::posChange({102, 945}), .z = kPlateZ, .name = kPlateName});
    int number = 0;
    // The number is raised before use, so the names run from FillUpProp1 upwards. `showPropName`
    // relies on this order when it picks a label by number.
    for (Node*& label : propNameLabels) {
        const std::string name = kzTTFLabel::getStringByKey(kzTTFLabel::getNameByInt("FillUpProp%d", ++number));
        label = plate->add(kzTTFLabel::createWithString(name, 24), {.at = plate->size().center() + Vec2{0, 3}});
    }
    // The labels must all exist by now: with no preview yet, this goes straight through
    // `replacePreview` to `showPropName`, which touches each of them.
    reShowProp(kCurrent);
}

// The preview's tag records the stage it shows, 101 for stage index 1, so asking again for the
// same stage does nothing. Nor does a request during a change: `replacePreview` reads the ring
// only when the exit animation's time is up, and so picks up a stage reached meanwhile.
void FillUpManage::reShowProp(int stage) {
    auto* preview = child<Skeleton>(kPreviewName);
    if (!preview)
        return replacePreview();
    if (preview->tag() == kFirstPreviewTag + (stage == kCurrent ? ring.state().stageIndex : stage) ||
        isRunningAction(kPreviewChangeAction))
        return;
    preview->setAnimation(2, "xs", Playback::Once);
    run(after(kPreviewExitSeconds, [this] { replacePreview(); }), kPreviewChangeAction);
}

void FillUpManage::replacePreview() {
    removeChild(kPreviewName);
    const int stageIndex = ring.state().stageIndex;
    add(createPropPreview(Prop{stageIndex}),
        {.at = ringCenter(), .z = kPreviewZ, .tag = kFirstPreviewTag + stageIndex, .name = kPreviewName});
    showPropName(stageIndex + 1);
}

void FillUpManage::showPropName(int number) {
    for (Node* label : propNameLabels)
        label->setVisible(label == propNameLabels.at(number - 1));
}

void FillUpManage::dropPropOnChess(Prop prop) {
    if (const std::optional<Cell> cell = drawDropCell(board, kz::random))
        chaneBoxId(*cell, valueOf(prop));
}

// The fired block goes first, so the effect that follows reads a board without it.
void FillUpManage::propEliminate(Prop prop, Cell cell) {
    kz::LogShow(timeNumber, kzTTFLabel::getNameByInt("Prop block %d is fired", static_cast<int>(prop)));
    removeBox(cell);
    switch (prop) {
    case Prop::Lightning:
        return useProp4(cell);
    case Prop::Reshuffle:
        kzMusic::playEffect("video/FillUp/chongpai.mp3");
        return useProp3(cell);
    case Prop::Recolour:
        return useProp7(cell);
    }
}

// The hold and the blocker layer last from here until `finish` lifts them. In between, the targets
// are raised above the carrier, scored as one group and struck one by one.
void FillUpManage::useProp4(Cell origin) {
    holdForProp(true);
    Node* carrier = boardGrid->add(Layer::create(), kCarrierZ);
    Logic::addLayerEventer(add(Layer::create(), {.z = kBlockerZ, .tag = kBlockerTag}));
    kzMusic::playEffect("video/shandian.mp3");

    const int colour = getBestChess();
    Group targets = board.cellsOf(colour);
    for (const Cell cell : targets)
        nodeAt(cell)->setZOrder(kTargetZ);
    // The origin joins after the loop because its block is already gone. It must come first, as
    // `lightningChain` takes the front cell as its start.
    targets.insert(targets.begin(), origin);
    addScore(targets, ring.stage().lightFactor);

    // The closure keeps its own copy of the targets, as it runs long after this method has
    // returned. It removes cells that were already struck once more, so `removeBox` has to accept
    // that. The refill must wait until all of them are gone.
    const auto finish = [this, carrier, targets] {
        carrier->removeFromParent();
        removeChildByTag(kBlockerTag);
        // After a long frame, the last strikes have yet to take their blocks.
        for (const Cell cell : targets)
            removeBox(cell);
        boxFillUp();
        holdForProp(false);
    };
    carrier->run(sequence(lightningChain(targets, colour, carrier), after(kLightningAfterglow, finish)));
}

// The origin stays in front while the rest are drawn in random order. With five targets there are
// six strikes 0.08 seconds apart, about 0.48 seconds, and a beam between each two neighbours on
// the path.
Action FillUpManage::lightningChain(Group targets, int colour, Node* carrier) {
    const Cell origin = targets.front();
    targets.erase(targets.begin());
    Group path = pickSome(targets, static_cast<int>(targets.size()), kz::random);
    path.insert(path.begin(), origin);

    std::vector<Action> steps;
    for (auto cell = path.begin(); cell != path.end(); ++cell) {
        const Vec2 here = posToposition(*cell);
        // The strike is tied to the carrier, which `finish` removes, so that a late one does not
        // take a block that has since filled the cell.
        const auto destroy = guarded(carrier, [this, struck = *cell] {
            // The particles need the block's value, so they come before its removal.
            addParticle(struck, board.at(struck));
            removeBox(struck);
        });
        steps.push_back(after(kStrikeInterval,
                              [this, here, destroy] { addStrike(boardGrid, here, kStrikeZ, destroy, kStrikeScale); }));
        if (const auto next = cell + 1; next != path.end()) {
            steps.push_back(call([this, here, there = posToposition(*next), colour] {
                addBeam(boardGrid, here, there, kStrikeZ, beamName(colour), kBeamThickness);
            }));
        }
    }
    return sequence(std::move(steps));
}

// Each cell changes at a moment set by its distance from the origin, so the new layout spreads
// outwards in square rings. One layout, numbered from 1, is drawn for the whole board.
void FillUpManage::useProp3(Cell origin) {
    holdForProp(true);
    boardGrid->run(rippleFrom(posToposition(origin)));

    const int layout = kz::randomBelow(static_cast<int>(config.resetLayouts.size())) + 1;
    std::vector<Action> waves;
    int farthest = 1;
    for (const Cell cell : board.cells()) {
        // The larger of the two offsets counts: a cell 3 columns and 1 row away is at distance 3,
        // flashes after 0.45 seconds and changes at 0.55.
        const int distance = std::max(std::abs(cell.col - origin.col), std::abs(cell.row - origin.row));
        farthest = std::max(farthest, distance);
        waves.push_back(reshuffleWave(cell, distance, layout));
    }
    // This keeps the group of waves going just past its last change: at a farthest distance of 5
    // it lasts 0.87 seconds, while that change comes at 0.85.
    waves.push_back(delay(static_cast<float>(farthest) * kWaveInterval + kWaveAfterglow));

    const auto finish = [this] {
        boardGrid->removeFromParent();
        addGrid();
        startDrop(true);
        holdForProp(false);
    };
    // The sequence runs on this node and not on `boardGrid`, which `finish` takes down and builds
    // anew.
    run(sequence(together(std::move(waves)), call(finish)));
}

Action FillUpManage::reshuffleWave(Cell cell, int distance, int layout) {
    const auto flash = [this, cell] {
        boardGrid->add(createReshuffleFlash(), {.at = posToposition(cell), .z = kFlashZ});
    };
    const auto swap = [this, cell, layout] {
        if (!isProp(board.at(cell)))
            chaneBoxId(cell, getResetId(cell, layout));
    };
    return sequence(after(static_cast<float>(distance) * kWaveInterval, flash), after(kSwapDelay, swap));
}

// The layout is stored row by row: with 10 columns, column 3 of row 2 is entry 23. An empty layout
// gives colour 1 everywhere, and one that is too short makes `at` throw.
int FillUpManage::getResetId(Cell cell, int layout) const {
    const std::vector<int>& digits = config.resetLayouts.at(layout);
    return digits.empty() ? 1 : digits.at(cell.col + cell.row * config.colNum);
}

// The colour is drawn once for the whole area, and prop blocks in it are left alone. The particles
// come before the change because they show the old colour.
void FillUpManage::useProp7(Cell centre) {
    kzMusic::playEffect("video/FillUp/ranse.mp3");
    const int colour = randomColour();
    for (const Cell cell : areaAround(board, centre)) {
        if (isProp(board.at(cell)))
            continue;
        addParticle(cell, board.at(cell));
        chaneBoxId(cell, colour);
        add(createRecolourEffect(colour), {.at = posToposition(cell), .z = kBoardZ});
    }
}

// The blast is worked out in full before any block goes, since removals would alter the lines it
// follows. All its cells score as a single clear, and the second's pause leads back to
// `gameOverEliminate`.
void FillUpManage::useProp8(Cell first) {
    kzMusic::playEffect("video/FillUp/shizx.mp3");
    const Blast blast = blastFrom(board, first);
    for (const Cell cell : blast.props)
        boardGrid->add(createCrossBlast(), {.at = posToposition(cell), .z = kBoardZ});
    for (const Cell cell : blast.cleared)
        removeBox(cell);

    const int points = config.pointsFor(static_cast<int>(blast.cleared.size()));
    mScore += points;
    scoreMotion(points, visibleCenter(), kz::randomBelow(kColours) + 1, 1);
    boxFillUp();
    run(after(1, [this] { gameOverEliminate(); }));
}

// The score is set, not added to, so this has to run before any points are made.
void FillUpManage::specialPropPage() {
    if (std::exchange(preProp2, false))
        mScore = kHeadStart;
}

// Clears one group every 0.1 seconds by calling itself again until none is left, then fills up the
// board and ends the game.
void FillUpManage::useProp2() {
    if (const Group group = board.firstGroup(); !group.empty()) {
        boxEliminate(group, 1);
        run(after(kExtraClearInterval, [this] { useProp2(); }));
        return;
    }
    boxFillUp();
    run(after(1, [this] { setOver(true); }));
}

// A second freeze sets the count back to 8 instead of adding to what is left.
void FillUpManage::useProp5() {
    showText(TEXT::Frozen);
    freezeTime = kFreezeSeconds;
    setBusy(false);
}

// A cell stays only if both diagonal neighbours are on the board, which rules out the border: on
// 10 by 10, columns and rows 1 to 8 remain. The result is empty when the colour has no such cell.
std::optional<Cell> FillUpManage::getMostestBox() const {
    Group inner = board.cellsOf(getBestChess());
    std::erase_if(inner, [this](Cell cell) {
        return !board.contains(cell - Cell{1, 1}) || !board.contains(cell + Cell{1, 1});
    });
    const Group picked = pickSome(inner, 1, kz::random);
    return picked.empty() ? std::nullopt : std::optional(picked.front());
}

// Grows the group by one block at most: the first neighbour outside it with another value takes
// the group's, and the search stops. Without such a neighbour nothing changes.
void FillUpManage::changeBoxColor1(const Group& group) {
    for (const Cell cell : group) {
        for (const Cell step : GroupBoard::kSteps) {
            const Cell next = cell + step;
            if (board.contains(next) && board.at(next) != board.at(cell) && std::ranges::count(group, next) == 0)
                return chaneBoxId(next, board.at(cell));
        }
    }
}
