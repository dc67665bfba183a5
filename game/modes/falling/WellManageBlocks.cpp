// How a well and its blocks are shown. A block's sprite is tagged with the index of its cell.

#include "game/modes/falling/WellManage.h"

#include "game/modes/common/BlockEffects.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kClipZ = 10;
constexpr Color kGround{20, 22, 61};
constexpr float kBurstInterval = 0.02f;
constexpr float kCollapseDelay = 0.2f;
constexpr float kCollapseSeconds = 0.08f;
/// From the last burst until play goes on.
constexpr float kSettleSeconds = 0.3f;

} // namespace

void WellManage::initChess(const Style& style, Vec2 floor, Vec2 praisePos) {
    mStyle = &style;
    mPraisePos = praisePos;
    mState = _GAME_STATE::Busy;

    const Size cells = Size{style.columns, style.rows} * style.cellSize;
    // The corner lies half the well's width to the left of `floor` and floorGap above it. Ten
    // columns of 60 put it 300 to the left.
    mCorner = floor + Vec2{-cells.width / 2, style.floorGap};
    // The ground reaches one margin beyond the cells on either side and floorGap below them, but
    // ends level with the top row. Ten by twenty cells of 60, with a margin of 8 and a gap of 12,
    // give 616 by 1212.
    const Rect area{mCorner - Vec2{style.margin, style.floorGap}, cells + Size{2 * style.margin, style.floorGap}};
    mChessClip = add(ClipNode::create(add(DrawNode::createRect(area, kGround))), kClipZ);
    for (int col = 0; col < style.columns; ++col) {
        // The cell pictures are children of this layer and not of the clip, so newGame() can empty
        // the clip without losing them.
        for (int row = 0; row < style.rows; ++row)
            add(Sprite::create(style.cellPicture), {.at = chessPos({col, row})})->setScale(style.cellScale);
    }
}

Vec2 WellManage::chessPos(Cell cell) const {
    return mCorner + (Vec2{cell.col, cell.row} + kCenterAnchor) * style().cellSize;
}

Cell WellManage::positionToPos(Vec2 point) const {
    const Vec2 cells = (point - mCorner) / style().cellSize;
    // The cast cuts towards zero. With cells of 60, a point 30 left of the corner gives -0.5 and
    // so column 0, while one 70 to the left gives column -1.
    return {static_cast<int>(cells.x), static_cast<int>(cells.y)};
}

void WellManage::showOpening() {
    if (mIsGuide) {
        mWell = guideChess();
        gameData().isGuiding = true;
    }
    // A tutorial's board may highlight blocks, by numbers beyond the colours.
    for (const Cell cell : mWell.filledCells())
        addBlock(cell, mIsGuide && mWell.at(cell) > kBlockColours ? BlockLook::Highlighted : BlockLook::Normal);
    LevelUpMotion();
}

// The well must hold the cell's value already, as the picture is chosen from it. Values count
// colours from 1 and 0 means empty, so value 1 takes picture 0. The tag is what blockAt() finds
// the sprite by later.
Sprite* WellManage::addBlock(Cell cell, BlockLook look) {
    Sprite* block = Sprite::create(blockPicture(mWell.at(cell) - 1, look));
    block->setScale(style().blockScale);
    return mChessClip->add(block, {.at = chessPos(cell), .z = kBlockZ, .tag = mWell.indexOf(cell)});
}

Sprite* WellManage::blockAt(Cell cell) const {
    return mChessClip->childByTag<Sprite>(mWell.indexOf(cell));
}

void WellManage::setBlockLook(Cell cell, BlockLook look) {
    blockAt(cell)->setPicture(blockPicture(mWell.at(cell) - 1, look));
}

void WellManage::removeBox(Cell cell) {
    mWell.set(cell, 0);
    blockAt(cell)->removeFromParent();
}

void WellManage::addParticle(Cell cell) {
    burstBlock(this, chessPos(cell), mWell.at(cell) - 1, Removal::Line, style().flashScale);
}

// The well has to be changed before this is called, and the sprites follow it. A start below the
// floor stands for a block that has no sprite yet, so one is made for its destination and then set
// back to where it enters.
void WellManage::slideBlocks(const std::vector<BlockMove>& moves, float seconds, Easing easing) {
    for (const auto [from, to] : moves) {
        Sprite* block = from.row < 0 ? addBlock(to) : blockAt(from);
        // The tag changes at once and not on arrival, so blockAt() agrees with the well while the
        // block still moves. A destination must be empty by the time its move comes up, or two
        // sprites would share a tag.
        block->setTag(mWell.indexOf(to));
        block->setPosition(chessPos(from));
        block->run(moveTo(seconds, chessPos(to)).eased(easing));
    }
}

float WellManage::rollEliminate(const std::vector<int>& rows, float lead) {
    std::vector<Action> bursts{call([] { kzMusic::playEffect("video/eliminate.mp3"); })};
    for (const int row : rows) {
        for (Cell cell{0, row}; cell.col < mWell.columns(); ++cell.col) {
            bursts.push_back(after(kBurstInterval, [this, cell] {
                // The burst takes its colour from the well, so it has to come before removeBox()
                // sets the cell to 0.
                addParticle(cell);
                removeBox(cell);
            }));
        }
    }
    // The first action is the sound and takes no time, hence the 1 taken off. Two rows of ten give
    // 20 bursts, 0.4 seconds, and 0.7 with the settling. The collapse ends 0.28 seconds after the
    // last burst, just within those 0.3.
    const float seconds = static_cast<float>(bursts.size() - 1) * kBurstInterval + kSettleSeconds;
    // The rows are copied, since this runs long after the function has returned. The well itself
    // collapses only then, so the cells named in the bursts stay valid until the last one.
    const auto collapse = [this, rows] { slideBlocks(mWell.collapse(rows), kCollapseSeconds, kBounceOut); };
    run(sequence(delay(lead), sequence(std::move(bursts)), after(kCollapseDelay, collapse)));
    return lead + seconds;
}

void WellManage::spriteShow(const std::string& name) {
    // The stamp of a passed level shows where the praise of the clearing that reached the target still blinks: the
    // two would be read as one garbled word.
    constexpr std::string_view kPraiseName = "praise";
    if (name == kLevelPassedPraise) {
        while (mChessClip->child(kPraiseName))
            mChessClip->removeChild(kPraiseName);
    }
    showPraise(mChessClip, name, {.at = mPraisePos, .z = kWordsZ, .name = std::string(kPraiseName)}, style().praise);
}

void WellManage::textShow(const std::string& text, float size, Vec2 position) {
    const Vec2 lift{0, gameData().bannerHeight / 2};
    mChessClip->add(kzTTFLabel::createWithString(text, size), {.at = position + lift, .z = kWordsZ})
        ->run(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1), removeSelf()));
}

Node* WellManage::createLandingMark(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
    constexpr std::pair<linepos::Side, Cell> kSides[] = {{linepos::kTop, kStepUp},
                                                         {linepos::kBottom, kStepDown},
                                                         {linepos::kLeft, kStepLeft},
                                                         {linepos::kRight, kStepRight}};
    BoxLine* mark = BoxLine::create(shape, angle);
    // At full size the outline runs between the well's cells.
    mark->setScale(1);
    const _POINT_TIP unturned{shape};
    for (const Cell cell : unturned.cells()) {
        for (const auto& [side, step] : kSides) {
            // A side gets a line only where the piece does not cover the neighbouring cell, which
            // leaves the outer edge. A square of four cells keeps 8 of its 16 sides.
            if (!unturned.covers(cell + step))
                mark->addLine({cell.col, cell.row, side});
        }
    }
    return mark;
}

Node* WellManage::createHole(const _POINT_TIP& pose) const {
    BoxNode* hole = BoxNode::create(pose.shape);
    hole->setRotate(pose.angle);
    hole->setPosition(chessPos(pose.origin()));
    return hole;
}
