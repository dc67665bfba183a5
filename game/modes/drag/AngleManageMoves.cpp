// What follows a drop on the hexagon board: lines vanish, and the game goes on, goes up a level or is lost.

#include "game/modes/common/LevelBanner.h"
#include "game/modes/common/Praise.h"
#include "game/modes/drag/AngleManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

/// Between putting a piece down and looking for lines, and again between those and the end of the move.
constexpr float kBreath = 0.1f;
constexpr float kSecondsPerClearedCell = 0.05f;
constexpr float kShakingBeat = 0.25f;
constexpr float kGreyingPerRow = 0.03f;
constexpr int kBlocksOfRevive = 6;

} // namespace

// The piece is on the board at once, but the look for full lines waits for a breath. chessCheck is
// called inside that callback, so it sees the finished board, and endMove follows the last burst.
// With no full line it gives an empty step, and the move ends after the second breath.
void AngleManage::drop(const TrayPiece* piece, const std::vector<Cell>& cells) {
    chessFill(typeOf(piece), cells);
    const Action endMove = after(kBreath, [this] {
        BoxFillJudge();
        faildJudge();
    });
    run(after(kBreath, [=, this] { run(sequence(chessCheck(), endMove)); }));
}

void AngleManage::chessFill(int type, const std::vector<Cell>& cells) {
    const int scoreBefore = mScore;
    for (const Cell cell : cells) {
        mBoard.set(cell, type);
        addBlock(cell)->run(sequence(scaleTo(0.03f, 0.97f), scaleTo(0.03f, 1.03f), scaleTo(0.03f, 1)));
        mScore += kPointsPerCell;
    }
    // By then the lines have been counted too.
    run(after(0.2f, [=, this] { scoreMotion(mScore - scoreBefore, cells.front()); }));
}

Action AngleManage::chessCheck() {
    const HexBoard::Clearing clearing = mBoard.fullLines();
    return clearing.lines == 0 ? Action() : eliminateAnimation(clearing);
}

Action AngleManage::eliminateAnimation(const HexBoard::Clearing& clearing) {
    std::vector<Action> steps;
    for (std::size_t i = 0; i < clearing.cells.size(); ++i) {
        steps.push_back(after(clearing.startsLine[i] ? 0 : kSecondsPerClearedCell, [this, cell = clearing.cells[i]] {
            // The gauge takes the colour from the board, so this comes before the burst that
            // removes the block.
            cubeCollect(cell);
            burstBox(cell);
        }));
    }
    const int count = static_cast<int>(clearing.cells.size()), points = count * kPointsPerCell;
    // This move fills the gift gauge, so input stays off until the gift page is left. With a goal
    // of 200 and 195 collected, five cells are enough.
    if (count >= gameData().angleData.giftGoal - gameData().angleData.giftNum)
        mInputEnabled = false;
    mScore += points;
    kzMusic::playEffect("video/eliminate.mp3");
    if (deservesPraise(mScore, points, mTarget))
        praise(clearing.lines);
    return sequence(std::move(steps));
}

void AngleManage::praise(int lines) {
    if (const char* name = praiseForLines(lines)) {
        spriteShow(name);
        playPraiseSound(name);
        // The mascot also has a part in the celebration of a full gauge, so it does not cheer for
        // the lines then.
        if (!mGauge->isFull())
            mPeople->cheerFor(name);
    }
}

std::vector<Cell> AngleManage::getLevelUpBox() const {
    return mBoard.drawBonusLine(kz::random);
}

void AngleManage::LevelUpEliminate() {
    const std::vector<Cell> cells = getLevelUpBox();
    removeAsBonus(cells, cells.size());
    run(after(kBonusSeconds, [this] {
        openLevelWinAd(mLevel);
        LevelUpMotion();
    }));
}

// The cells are empty on the board at once, while their pictures stay until their turn to burst.
// Every cell given must still show a block.
void AngleManage::removeAsBonus(const std::vector<Cell>& cells, std::size_t beats) {
    if (cells.empty())
        return;
    kzSchedule::shockBegin(this);
    run(after(static_cast<float>(beats) * kShakingBeat, [this] { kzSchedule::shockEnd(this); }));
    int index = 0;
    for (const Cell cell : cells) {
        Sprite* block = blockAt(cell);
        block->setTag(kNoTag);
        // The value is captured now, because the cell is emptied below, before the particles ask
        // for it.
        block->run(sequence(
            bonusRemoval(index++, [this, cell, value = mBoard.at(cell)] { addParticle(cell, value, Removal::Bonus); }),
            removeSelf()));
        mBoard.set(cell, HexBoard::kEmpty);
    }
}

void AngleManage::gameFaild() {
    kz::levelUMCount(mLevel, kz::LevelPhase::Failed);
    // Rows turn grey one after another: row 4 does so after 0.12 seconds. The game counts as
    // failed only after the whole wave.
    for (const Cell cell : mBoard.filledCells()) {
        Sprite* block = blockAt(cell);
        block->run(
            after(kGreyingPerRow * static_cast<float>(cell.row), [block] { block->setPicture(kGrayHexPicture); }));
    }
    run(after(kGreyingPerRow * HexBoard::kSide, [this] { mState = _GAME_STATE::Failed; }));
}

void AngleManage::Resurrection() {
    // The defeat has turned the blocks grey; the board still knows their types, so the colours
    // come back from there.
    for (const Cell cell : mBoard.filledCells())
        blockAt(cell)->setPicture(hexPicture(mBoard.at(cell)));
    const std::vector<Cell> chosen = pickSome(mBoard.filledCells(), kBlocksOfRevive, kz::random);
    // Six blocks shake the screen for five beats, or 1.25 seconds. With no blocks the subtraction
    // wraps around, but removeAsBonus returns before it uses the beats.
    removeAsBonus(chosen, chosen.size() - 1);
    playOnIn(kBonusSeconds);
}
