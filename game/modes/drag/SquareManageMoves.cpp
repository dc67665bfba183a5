// What follows a drop: lines vanish, and the game goes on, goes up a level or is lost.

#include "game/modes/drag/SquareManage.h"

#include "game/modes/common/LevelBanner.h"
#include "game/modes/common/Praise.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

/// Between putting a piece down and looking for lines, and again between those and the end of the move.
constexpr float kBreath = 0.1f;
// Has to be longer than `kBreath`: the line points are added after 0.1 s, and the motion reads the
// score after 0.2 s.
constexpr float kPointsDelay = 0.2f;
constexpr float kSecondsPerClearedCell = 0.02f;
/// A level's banner stands this far above the middle of the screen.
constexpr float kBannerLift = 12;
constexpr float kGreyingPerRow = 0.03f;
// Keeps a grey copy's tag apart from that of its hidden block, so that both can be found by cell.
constexpr int kGreyTag = 1000;

} // namespace

// The shape is read at once, as the piece has already left the tray. Touches stay locked through
// the timed steps until `faildJudge()`, or the level-up it starts, frees them. `BoxFillJudge()`
// goes first because `faildJudge()` only looks at which pieces are grey.
void SquareManage::drop(const TrayPiece* piece, const std::vector<Cell>& cells) {
    chessFill(pieceOf(piece).shape, cells);
    const auto endMove = [this] {
        BoxFillJudge();
        faildJudge();
    };
    run(after(kBreath, [=, this] { run(after(chessCheck() + kBreath, endMove)); }));
}

void SquareManage::chessFill(_SHAPE_INDEX shape, const std::vector<Cell>& cells) {
    const int scoreBefore = mScore;
    // Before `addBlock()`, which picks its picture from the board's value.
    mBoard.fill(cells, shape);
    for (const Cell cell : cells) {
        addBlock(cell);
        mBoardNode->childByTag(SquareBoard::indexOf(cell))->run(landing());
        mScore += kPointsPerCell;
    }
    // By then the lines have been counted too.
    run(after(kPointsDelay, [=, this] { scoreMotion(mScore - scoreBefore, cells.front(), shape); }));
}

float SquareManage::chessCheck() {
    const FullLines lines = mBoard.fullLines();
    return lines.empty() ? 0.0f : eliminateAnimation(lines);
}

float SquareManage::eliminateAnimation(const FullLines& lines) {
    const std::vector<Cell> cells = lines.cellsInClearingOrder();
    std::vector<Action> bursts;
    for (const Cell cell : cells) {
        // The rules lose all the cells now, while the sprites go one by one. The value is kept for
        // the particles.
        const int value = mBoard.take(cell);
        // A cell in column 0 bursts together with the one before it. A single full row thus takes
        // 7 pauses, 0.14 s.
        const float pause = cell.col == 0 ? 0 : kSecondsPerClearedCell;
        bursts.push_back(after(pause, [=, this] { burst(cell, value, Removal::Line); }));
    }
    run(sequence(std::move(bursts)));
    kzMusic::playEffect("video/eliminate.mp3");

    const int points = pointsFor(lines);
    mScore += points;
    if (const char* praise = praiseForLines(lines.count()); praise && deservesPraise(mScore, points, mTarget)) {
        spriteShow(praise);
        playPraiseSound(praise);
    }
    // One pause more than there are cells, so the move never goes on before the last burst: 0.18 s
    // for 8 cells.
    return kSecondsPerClearedCell * static_cast<float>(cells.size() + 1);
}

// Greys row by row from the bottom: row 7 follows after 0.21 s and the state turns to `Failed`
// after 0.24 s. The blocks are hidden, not removed, so that `restoreColours()` can show them
// again.
void SquareManage::gameFaild() {
    for (const Cell cell : mBoard.filledCells()) {
        run(after(kGreyingPerRow * static_cast<float>(cell.row), [this, cell] {
            Node* block = mBoardNode->childByTag(SquareBoard::indexOf(cell));
            Sprite* grey = Sprite::create(blockPicture(mBoard.at(cell) - 1, BlockLook::Dimmed));
            grey->setScale(mStyle.blockScale);
            mBoardNode->add(grey, {.at = block->position(), .z = block->zOrder(), .tag = kGreyTag + block->tag()});
            block->setVisible(false);
        }));
    }
    run(after(kGreyingPerRow * SquareBoard::kSide, [this] { mState = _GAME_STATE::Failed; }));
}

TrayManage::BannerSpot SquareManage::levelBannerSpot() {
    return {mBoardNode, visibleCenter() + Vec2{0, kBannerLift}};
}

// Finds the grey copies through the filled cells, so it must run before any of those cells is
// taken off the board.
void SquareManage::restoreColours() {
    for (const Cell cell : mBoard.filledCells()) {
        mBoardNode->childByTag(SquareBoard::indexOf(cell))->setVisible(true);
        mBoardNode->removeChildByTag(kGreyTag + SquareBoard::indexOf(cell));
    }
}

void SquareManage::removeAsBonus(const std::vector<Cell>& cells) {
    int index = 0;
    for (const Cell cell : cells) {
        const int value = mBoard.take(cell);
        run(bonusRemoval(index++, [=, this] { burst(cell, value, Removal::Bonus); }));
    }
}

std::vector<Cell> SquareManage::getLevelUpBox() const {
    // In a level-up `mLevel` has already been raised, so the number of blocks is that of the new
    // level.
    return pickSome(mBoard.filledCells(), bonusBlocksFor(mLevel), kz::random);
}

void SquareManage::LevelUpEliminate() {
    removeAsBonus(getLevelUpBox());
    // `LevelUpMotion()` judges the tray against the emptied board and frees the touch, so input
    // stays locked for these 1.5 s.
    run(after(kBonusSeconds, [this] {
        openLevelWinAd(mLevel);
        LevelUpMotion();
    }));
}
