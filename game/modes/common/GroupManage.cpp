/*
 * Carries a tap from the chosen group to the settled board: `boxTip` marks the group, `popGroup`
 * removes its blocks in turn, and `endPop` starts the collapse once no group is pending, after
 * which `onCollapsed` takes over. Colours live in `colourMap` and blocks in `boardClip`, joined by
 * the tag that `keyOf` gives, so the two have to change together. The class also sizes the board
 * to its cells and keeps the busy state that holds off play while blocks move.
 */
#include "game/modes/common/GroupManage.h"

#include "game/modes/common/BlockEffects.h"
#include "game/modes/common/Praise.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::array kBursts{"lizi/blueboom.plist", "lizi/greenboom.plist", "lizi/purpleboom.plist",
                             "lizi/redboom.plist", "lizi/yellowboom.plist"};
constexpr float kBlockSize = 64;
constexpr int kBurstZ = 11, kPraiseZ = 12;
constexpr int kPopSounds = 4;
constexpr int kGoodGroup = 5;

} // namespace

void GroupManage::initChess() {
    constexpr float kLargestCell = 104, kRoomOfSmallBoard = 600, kRim = 10;
    const auto longestSide = static_cast<float>(std::max(colourMap.columns(), colourMap.rows()));
    // A longest side of 10 gives 60, raised to 64; 8 gives 75; 5 gives 120, cut to 104.
    mCellSize = std::clamp(std::floor(kRoomOfSmallBoard / longestSide), kBlockSize, kLargestCell);
    // Only the size of the area may be used here, as its origin depends on `boardBottom`, set on
    // the next line. Eight rows of 75 leave 40 of 640 unused, which lifts the board by 20.
    const float unused = kBlockSize * GroupBoard::kSide - boardArea().size.height;
    boardBottom = gameData().bannerHeight + static_cast<int>(unused / 2);

    add(Sprite::createSliced("stars/ground.png"), {.at = boardArea().center()})
        ->setSize(boardArea().size + Size(kRim, kRim) * 2);
    // As wide as the board but a whole screen high, so that blocks dropping in from above are not
    // cut off at the top row.
    const Rect window{boardArea().origin, {boardArea().size.width, visibleSize().height}};
    boardClip = add(ClipNode::create(DrawNode::createRect(window)), kBoardZ);
    setBusy(true);
}

float GroupManage::zoom() const {
    return mCellSize / kBlockSize;
}

void GroupManage::start() {
    setPlayState(mBusy ? _GAME_STATE::Busy : _GAME_STATE::Running);
}

void GroupManage::setBusy(bool busy) {
    // Remembered even during a pause, so that the next `start` picks the state that is due by
    // then.
    mBusy = busy;
    if (mState != _GAME_STATE::Paused)
        start();
}

Rect GroupManage::boardArea() const {
    const Size size = Size(colourMap.columns(), colourMap.rows()) * mCellSize;
    return {{visibleCenter().x - size.width / 2, boardBottom}, size};
}

Vec2 GroupManage::posToposition(Cell cell) const {
    return boardArea().origin + (Vec2(cell.col, cell.row) + Vec2(0.5f, 0.5f)) * mCellSize;
}

Cell GroupManage::positionTopos(Vec2 point) const {
    const Vec2 cells = (point - boardArea().origin) / mCellSize;
    return {static_cast<int>(cells.x), static_cast<int>(cells.y)};
}

bool GroupManage::isOnBoard(Vec2 point) const {
    // The area is asked first because the conversion truncates toward zero: a point half a cell
    // left of the board would pass for column 0. The cell test then covers a point on the far
    // edge.
    return boardArea().contains(point) && colourMap.contains(positionTopos(point));
}

bool GroupManage::canBeTapped(Cell cell) const {
    // A marked block keeps its colour until its turn to go, so the colour alone would let it be
    // tapped twice.
    return colourMap.at(cell) != GroupBoard::kEmpty && std::ranges::count(poppingCells, cell) == 0;
}

Vec2 GroupManage::bannerPlace() const {
    return visibleCenter() + Vec2(0, gameData().bannerHeight) / 2;
}

void GroupManage::boxAdd(Cell cell, std::vector<Cell>& list) const {
    std::ranges::copy(boxGet(cell), std::back_inserter(list));
}

void GroupManage::boxSequence(std::vector<Cell>& cells, bool upward) {
    std::ranges::sort(cells, {}, [upward](Cell cell) { return Cell{cell.col, upward ? cell.row : -cell.row}; });
}

StartBox* GroupManage::addBlock(Cell cell) {
    StartBox* block = StartBox::createBox(colourMap.at(cell));
    block->setScale(boxscale * zoom());
    return boardClip->add(block, {.at = posToposition(cell), .z = kBlockZ, .tag = colourMap.keyOf(cell)});
}

float GroupManage::chessAppear() {
    constexpr float kRowDelay = 0.1f, kDrop = 0.7f;
    const Vec2 rise{0, visibleSize().height};
    for (const Cell cell : colourMap.filledCells()) {
        StartBox* block = addBlock(cell);
        block->setPosition(block->position() + rise);
        // Lower rows start first, and up to 0.09 s of chance loosens each row. In ten rows the
        // last block starts by 0.99 s and lands by 1.69 s, within the 1.7 s returned.
        const float wait = static_cast<float>(cell.row) * kRowDelay + static_cast<float>(kz::randomBelow(10)) * 0.01f;
        block->run(sequence(delay(wait), moveBy(kDrop, -rise)));
    }
    return static_cast<float>(colourMap.rows()) * kRowDelay + kDrop;
}

std::vector<Cell> GroupManage::boxTip(Cell cell) {
    if (!singelCanEliminate(cell))
        return {};
    std::vector<Cell> group = boxGet(cell);
    for (const Cell member : group) {
        poppingCells.push_back(member);
        blockAt(member)->setBox2();
    }
    return group;
}

void GroupManage::popGroup(std::vector<Cell> group) {
    ++popsPending;
    // The counter is shared, so a group tapped while another pops restarts the run of sounds for
    // both.
    popSoundCounter = 0;
    boxSequence(group, true);
    std::vector<Action> steps;
    steps.reserve(group.size() + 1);
    for (const Cell cell : group) {
        // The first block goes at once and the others 0.12 s apart: three blocks go at 0, 0.12 and
        // 0.24 s, and `endPop` follows at 0.34 s.
        steps.push_back(after(steps.empty() ? 0 : kPopInterval, [this, cell] {
            // `removeBox` comes last because it clears the colour that the burst reads and the
            // block that `cubeCollect` may still want.
            cubeCollect(cell);
            addParticle(cell, colourMap.at(cell), Burst::WithFlash);
            removeBox(cell, Pop::Earned);
        }));
    }
    steps.push_back(after(0.1f, [this] { endPop(); }));
    run(sequence(std::move(steps)));
}

void GroupManage::endPop() {
    // While another group is popping, its cells must stay where they are, so both the collapse and
    // the clearing of the marks wait for the last one.
    if (--popsPending > 0)
        return;
    // Taps are held off from here until someone calls `setBusy(false)`.
    setBusy(true);
    poppingCells.clear();
    touchHandle();
}

void GroupManage::removeBox(Cell cell, Pop pop) {
    boardClip->removeChildByTag(colourMap.keyOf(cell));
    colourMap.set(cell, GroupBoard::kEmpty);
    // Gives sounds 1, 2, 3, 4 and then 1 again.
    if (pop != Pop::Silent)
        kzMusic::playEffect(kzTTFLabel::getNameByInt("video/pop%d.mp3", popSoundCounter++ % kPopSounds + 1));
}

void GroupManage::touchHandle() {
    run(after(chessMove(), [this] { onCollapsed(); }));
}

// Moves must come in the order the board made them: the block that last held the target's tag has
// then already been retagged, and no two blocks share one. Each `from` must have a block, as the
// result is used unchecked.
StartBox* GroupManage::retag(GroupBoard::Move move) {
    StartBox* block = blockAt(move.from);
    block->setTag(colourMap.keyOf(move.to));
    onBlockMoved(move);
    return block;
}

float GroupManage::chessMove() {
    constexpr float kHop = 0.15f, kFallTime = 0.4f, kSlideTime = 0.1f;
    // The colours are in their final places before anything moves on screen; the blocks only catch
    // up.
    const std::vector<GroupBoard::Move> falls = colourMap.fall();
    for (const GroupBoard::Move move : falls) {
        StartBox* block = retag(move);
        // It may still be springing back from a shuffle.
        block->stopAllActions();
        block->setScale(boxscale * zoom());
        // The hop is relative, but the fall ends at the cell's exact centre, wherever the block
        // was when it was stopped.
        block->run(sequence(moveBy(kHop, {0, mCellSize / 2}), moveTo(kHop, posToposition(move.to))));
    }
    const std::vector<GroupBoard::Move> slides = colourMap.closeColumns();
    // A block may both fall and slide. Its fall takes 0.3 s and its slide waits 0.4 s, so the two
    // never pull at it together; running actions are therefore left alone below.
    const float wait = falls.empty() ? kSlideTime : kFallTime;
    for (const GroupBoard::Move move : slides)
        retag(move)->run(sequence(delay(wait), moveTo(0.05f, posToposition(move.to))));

    // With falls, slides end at 0.45 s and 0.5 s is returned; without, at 0.15 s of 0.2 s.
    if (!slides.empty())
        return wait + kSlideTime;
    return falls.empty() ? 0 : kFallTime;
}

void GroupManage::addParticle(Cell cell, int colour, Burst burst) {
    const Placement place{.at = posToposition(cell), .z = kBurstZ};
    // Colour 1 takes the first burst; a colour outside the list gets none, though the flash may
    // still show.
    if (colour >= 1 && colour <= std::ssize(kBursts))
        add(Particles::create(kBursts[colour - 1]), place)->setScale(1.4f * zoom());
    if (burst == Burst::WithFlash)
        add(Layout::create("animation/xiaochu.csb"), place)->playAndRemove("red");
}

void GroupManage::scoreMotion(int points, Cell cell) {
    sendPointsToScore(this, posToposition(cell), points, 0.8f, 0.7f);
}

const char* GroupManage::praiseGroup(int blocks) const {
    // Four blocks earn nothing, five the good praise, six or more the great one.
    if (blocks < kGoodGroup)
        return nullptr;
    const char* name = blocks == kGoodGroup ? kGoodPraise : kGreatPraise;
    showPraise(runningScene(), name, {.at = bannerPlace(), .z = kPraiseZ}, {.hold = 0.2f});
    playPraiseSound(name);
    return name;
}
