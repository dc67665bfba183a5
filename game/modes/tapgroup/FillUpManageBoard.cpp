// The fill-up board: dealing, the tap, clearing, scoring and the refill.

#include "game/modes/tapgroup/FillUpArt.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;
using namespace fillup;

namespace {

constexpr float kFloorGap = 3;
constexpr float kRowsASecond = 20;
constexpr int kTutorialPairZ = 10;
constexpr int kEffectZ = 15;
/// In a larger group only every other block bursts.
constexpr std::size_t kSmallGroup = 4;
constexpr float kBurstInterval = 1.0f / 60;
constexpr int kLargestScoringGroup = 99;
constexpr double kPreGameBonus = 1.35;
constexpr float kPopUpRise = 0.6f;
constexpr float kGraySeconds = 0.2f;

/// By `FillUpManage::TEXT`.
constexpr std::array kPrompts{"dd", "ks", "sjd", "yb", "fengkuang", "jxxc", "yxjs", "zkr", "zcjkr", "zjzkr", "zwmxc"};

/// Over an outer column, a long number and its multiplier would be cut off.
void keepOnScreen(Node* popUp) {
    // Distances are taken from the pop-up's middle and enlarged by its greatest swell. For a label
    // 100 wide whose last child ends at 180, half is 50 and right is 130, so on a screen 640 wide
    // x stays between 75 and 445. The left limit is applied last and wins if both cannot be met.
    const float half = popUp->size().width / 2;
    const float right = popUp->children().empty() ? half : popUp->children().back()->boundingBox().right() - half;
    const float x = std::min(popUp->position().x, visibleSize().width - right * kPopUpSwell);
    popUp->setX(std::max(x, half * kPopUpSwell));
}

void playClearSounds(int blocks, int multiple) {
    if (multiple >= 2 && multiple <= 4)
        kzMusic::playEffect(kzTTFLabel::getNameByInt("video/FillUp/jiabei_%d.mp3", multiple));
    // Groups of up to 3 blocks play sound 1, 4 to 6 sound 2, and larger ones sound 3.
    kzMusic::playEffect(kzTTFLabel::getNameByInt("video/FillUp/xiaochu_%d.mp3", blocks > 6 ? 3 : blocks > 3 ? 2 : 1));
}

} // namespace

Vec2 FillUpManage::posToposition(Cell cell) const {
    return posToposition2(cell) + Vec2{0, cellSize / 2};
}

Vec2 FillUpManage::posToposition2(Cell cell) const {
    // Half of the columns less one lie left of the centre: with 7 columns, column 0 is 3 * 105 =
    // 315 to the left.
    const Vec2 firstCell{visibleCenter().x - cellSize * static_cast<float>(config.colNum - 1) / 2,
                         boardBottom + kFloorGap};
    return firstCell + Vec2{cell.col, cell.row} * cellSize;
}

// With 7 columns, a point 200 right of the centre gives 200 / 105 + 3.5 = 5.4, so column 5. The
// casts cut towards zero, so a point just below the board still gives row 0; onTouchBegan()
// therefore checks the height itself.
Cell FillUpManage::positionTopos(Vec2 point) const {
    const Vec2 cells = (point - Vec2{visibleCenter().x, boardBottom + kFloorGap}) / cellSize;
    return {static_cast<int>(cells.x + static_cast<float>(config.colNum) / 2), static_cast<int>(cells.y)};
}

// Props hang by the middle of the cell, while coloured blocks stand on its lower edge, where
// bounce() squashes them. The answer depends on the value in `board`, so that must be set first.
Vec2 FillUpManage::restingPlace(Cell cell) const {
    return isProp(board.at(cell)) ? posToposition(cell) : posToposition2(cell);
}

// Blocks are found by tag, which must equal the key of their cell. Whatever moves a block has to
// give it a new tag, as slideInto() does.
Node* FillUpManage::nodeAt(Cell cell) const {
    return board.contains(cell) ? boardGrid->childByTag(board.keyOf(cell)) : nullptr;
}

// A falling block is already tagged for its target but still positioned over another cell. An
// empty cell counts as at rest.
bool FillUpManage::isAtRest(Cell cell) const {
    const Node* block = nodeAt(cell);
    return !block || positionTopos(block->position()) == cell;
}

void FillUpManage::boxAdd(Cell cell, Group& group) const {
    std::ranges::copy(boxGet(cell), std::back_inserter(group));
}

int FillUpManage::randomColour() const {
    return kz::randomBelow(config.colourNum) + 1;
}

int FillUpManage::dealtValue(Cell cell) const {
    // Keeps the tutorial's pair the only blocks of its colour. If that colour were 1 among 5, the
    // rest would draw from 2 to 5.
    if (isGuide)
        return isInTutorialPair(cell) ? kTutorialColour : kz::randomBelow(config.colourNum - 1) + kTutorialColour + 1;
    const int saved = gameData().fillIsSave ? gameData().fillBoard.at(board.keyOf(cell)) : GroupBoard::kEmpty;
    // A saved cell that holds neither a colour nor a prop gets a random colour.
    return isColour(saved) || isProp(saved) ? saved : randomColour();
}

void FillUpManage::startDrop(bool fromBoard) {
    for (const Cell cell : board.cells()) {
        chaneBoxId(cell, fromBoard ? board.at(cell) : dealtValue(cell));
        // Has to follow chaneBoxId(), which makes a new node at the ordinary height.
        if (isGuide && isInTutorialPair(cell))
            nodeAt(cell)->setZOrder(kTutorialPairZ);
    }
}

void FillUpManage::reDrop() {
    // Otherwise dealtValue() would deal the saved board once more.
    gameData().fillIsSave = false;
    startDrop(false);
}

// The value is set before the placement is worked out, because restingPlace() reads it from
// `board`.
void FillUpManage::chaneBoxId(Cell cell, int value) {
    removeBox(cell);
    board.set(cell, value);
    const Placement placement{.at = restingPlace(cell), .z = kBlockZ, .tag = board.keyOf(cell)};
    if (isProp(value)) {
        boardGrid->add(createPropBlock(propOf(value)), placement);
        return;
    }
    Node* block = boardGrid->add(createBlock(value), placement);
    block->setAnchor({0.5f, 0});
    block->setScale(boxScale);
}

void FillUpManage::removeBox(Cell cell) {
    boardGrid->removeChildByTag(board.keyOf(cell));
    board.set(cell, GroupBoard::kEmpty);
}

bool FillUpManage::onTouchBegan(const Touch& touch) {
    if (mState != _GAME_STATE::Running)
        return false;
    const Cell cell = positionTopos(touch.location);
    // The tutorial gets the cell unchecked, so it may lie off the board.
    if (isGuide)
        tapInGuide(cell);
    else if (board.contains(cell) && touch.location.y >= boardBottom)
        tapCell(cell);
    return false;
}

// A tap on a prop or group that is still falling is ignored and does not break the combo. Only a
// resting block without a partner counts as a miss.
void FillUpManage::tapCell(Cell cell) {
    if (const int value = board.at(cell); isProp(value)) {
        if (isAtRest(cell))
            propEliminate(propOf(value), cell);
        return;
    }
    const Group group = boxGet(cell);
    if (!std::ranges::all_of(group, [this](Cell each) { return isAtRest(each); }))
        return;
    if (group.size() > 1)
        return boxEliminate(group, 1);
    touchFaild();
    showText(TEXT::Missed, posToposition(cell));
}

// The score comes first because addScore() reads the colours that removeBox() then wipes; each
// burst keeps its own copy of the colour for the same reason. The bursts follow one another at
// 1/60 second: a group of 7 bursts at indexes 0, 2, 4 and 6. Once the time is up, the gaps stay
// open.
void FillUpManage::boxEliminate(const Group& group, float factor) {
    ring.restartCombo();
    addScore(group, factor);

    std::vector<Action> bursts;
    for (std::size_t index = 0; index < group.size(); ++index) {
        const Cell cell = group[index];
        if (index % 2 == 0 || group.size() <= kSmallGroup)
            bursts.push_back(
                after(kBurstInterval, [this, cell, colour = board.at(cell)] { addParticle(cell, colour); }));
        removeBox(cell);
    }
    run(sequence(std::move(bursts)));
    if (!timeUp)
        boxFillUp();
}

// After a revival only the table's points count. When the time is up, multiplier and factor drop
// out but the bonus stays. In play, 100 points at multiplier 3 and factor 0.5 give 150, and with
// the bonus 202, as fractions are cut off.
int FillUpManage::pointsFor(int blocks, float factor) const {
    const int base = config.pointsFor(blocks);
    if (revived)
        return base;
    const int points = timeUp ? base : static_cast<int>(static_cast<float>(base * ring.multiple()) * factor);
    return preProp3 ? static_cast<int>(points * kPreGameBonus) : points;
}

void FillUpManage::addScore(const Group& group, float factor) {
    const int blocks = static_cast<int>(group.size());
    // Groups outside 2 to 99 neither score nor count as a clear for the ring. The lower limit also
    // makes group[1] below valid.
    if (blocks < 2 || blocks > kLargestScoringGroup)
        return;
    const int points = pointsFor(blocks, factor);
    mScore += points;

    // A lightning's list starts with the cell that its prop block has left.
    if (board.at(group[0]) == GroupBoard::kEmpty)
        scoreMotion(points, visibleCenter(), board.at(group[1]), ring.multiple());
    else
        scoreMotion(points, posToposition(group[0]), board.at(group[0]), ring.multiple());
    playClearSounds(blocks, ring.multiple());

    if (ring.countClear())
        barHandle();
    kz::LogShow(kzTTFLabel::getNameByInt("%d blocks, %d points, factor ", blocks, points) + std::to_string(factor));
}

void FillUpManage::boxFillUp() {
    // The nodes still bear the tags of their old cells here, so they are looked up by `from`, and
    // slideInto() retags them.
    for (const auto& [from, to] : board.fall()) {
        if (Node* block = nodeAt(from))
            slideInto(block, to, from.row - to.row);
    }
    for (int col = 0; col < config.colNum; ++col)
        refillColumn(col);

    // A board without a pair is dealt anew, and an earned prop then stays in the ring until a
    // later refill.
    if (!canTouchJudge())
        reDrop();
    else if (const std::optional<fillup::Prop> prop = ring.takeDrop())
        dropPropOnChess(*prop);
}

// Runs after the fall, when the empty cells are at the top. With 9 rows and 3 gaps, rows 6 to 8
// get new blocks, which start at rows 9 to 11 and each slide down 3 rows, keeping their spacing.
void FillUpManage::refillColumn(int col) {
    int gap = 0;
    for (int row = 0; row < config.rowNum; ++row)
        gap += board.at({col, row}) == GroupBoard::kEmpty ? 1 : 0;
    for (Cell cell{col, config.rowNum - gap}; cell.row < config.rowNum; ++cell.row) {
        chaneBoxId(cell, randomColour());
        Node* block = nodeAt(cell);
        block->setPosition(posToposition2(cell + Cell{0, gap}));
        slideInto(block, cell, gap);
    }
}

// `board` must already hold the block's value at `cell`. Three rows take 3 / 20 = 0.15 seconds.
void FillUpManage::slideInto(Node* block, Cell cell, int rows) {
    block->setTag(board.keyOf(cell));
    const Action fall = moveTo(static_cast<float>(rows) / kRowsASecond, restingPlace(cell));
    // A prop keeps its own scale and running actions, and does not bounce.
    if (isProp(board.at(cell)))
        return block->run(fall);
    block->removeChild(kGrayName);
    // A block may be caught in an earlier slide or bounce. That is stopped so that two moves do
    // not compete, and the scale is reset because the bounce may have left it squashed.
    block->stopAllActions();
    block->setScale(boxScale);
    block->run(sequence(fall, bounce()));
}

void FillUpManage::scoreMotion(int points, Vec2 position, int colour, int multiplier) {
    if (points <= 0)
        return;
    // Set even if no pop-up follows, so the next miss is announced again.
    ddArmed = true;
    if (isColour(colour))
        keepOnScreen(
            add(createScorePopUp(points, colour, multiplier, kPopUpRise * cellSize), {.at = position, .z = kEffectZ}));
}

void FillUpManage::addParticle(Cell cell, int colour) {
    // Values that are not colours, such as an empty cell or a prop, have no clear effect and are
    // skipped.
    if (isColour(colour))
        boardClip->add(createClearEffect(colour), {.at = posToposition(cell), .z = kEffectZ});
}

void FillUpManage::eliminateLizi() {
    if (queuedEffects.empty())
        return;
    addParticle(queuedEffects.front().first, queuedEffects.front().second);
    queuedEffects.pop_front();
}

void FillUpManage::showText(TEXT text, Vec2 point) {
    auto* prompt = child<Skeleton>(kPromptName);
    prompt->setToSetupPose();
    if (text == TEXT::Ready)
        kzMusic::playEffect("video/FillUp/yubei.mp3");
    if (text == TEXT::Missed) {
        if (Node* block = nodeAt(positionTopos(point))) {
            block
                ->add(Sprite::create("animation/jixian/box_hui.png"), {.at = block->size().center(), .name = kGrayName})
                ->run(sequence(delay(kGraySeconds), removeSelf()));
        }
        // Each miss greys its block, but only the first since the last score gets the sound and
        // the prompt.
        if (!std::exchange(ddArmed, false))
            return;
        kzMusic::playEffect("video/FillUp/daduan.mp3");
    }
    // The names are picked by the enum's value, so a new TEXT needs its entry at the same place in
    // kPrompts, or at() throws or the wrong words appear.
    prompt->setAnimation(0, kPrompts.at(static_cast<std::size_t>(text)), Playback::Once);
}
