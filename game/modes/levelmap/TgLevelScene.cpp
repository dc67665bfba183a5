/*
 * Plays one level of the map: the player taps groups of blocks away until the board is empty or no
 * move is left. The level's board is kept untouched beside the one in play, so that lay() can set
 * it out at the start and again after a loss. When the blocks have come to rest, onCollapsed()
 * chooses between going on, winning and losing. Both endings show themselves first and change the
 * state afterwards.
 */
#include "game/modes/levelmap/TgLevelScene.h"

#include "game/modes/common/LevelBanner.h"
#include "game/modes/levelmap/LevelMaps.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

/// How long the player may look at what was left before the game is lost.
constexpr float kLastLook = 0.6f;

} // namespace

bool TgLevelScene::init() {
    mLevel = tgLevelManager::getInstance()->level;
    const std::optional<GroupBoard> board = loadLevelBoard(mLevel);
    if (!board)
        return false;
    colourMap = mFirstBoard = *board;
    initChess();
    addHeading();
    lay();
    listen(TouchListener{.began = [this](const Touch& touch) {
        onTap(touch.location);
        return false;
    }});
    return true;
}

void TgLevelScene::addHeading() {
    // In front of the blocks, which drop in from above.
    mHeading = add(Layout::create("levels/heading.csb"), {.at = kz::posChange({}), .z = kBoardZ + 1});
    if (auto* level = mHeading->part<Label>("level"))
        level->setText(kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey("guanshu"), mLevel));
}

// The board is restored before anything reads it: the heading counts its blocks, and chessAppear()
// comes last and gives the seconds until taps are let in.
void TgLevelScene::lay() {
    colourMap = mFirstBoard;
    boardClip->removeAllChildren();
    mHeading->play("appear");
    showMascot("stand1");
    showBlocksLeft();
    kzMusic::playEffect("video/ReadyGo.mp3");
    run(after(chessAppear(), [this] { setBusy(false); }));
}

void TgLevelScene::Resurrection() {
    stopAllActions();
    // The pops that were under way have just been stopped and can no longer report their end, so
    // their records are cleared by hand.
    popsPending = 0;
    poppingCells.clear();
    mState = _GAME_STATE::Busy;
    setBusy(true);
    lay();
}

void TgLevelScene::onTap(Vec2 point) {
    if (!isRunning() || !isOnBoard(point) || !canBeTapped(positionTopos(point)))
        return;
    if (const std::vector<Cell> group = boxTip(positionTopos(point)); !group.empty()) {
        praiseGroup(static_cast<int>(group.size()));
        popGroup(group);
    }
}

void TgLevelScene::removeBox(Cell cell, Pop pop) {
    // The base class takes the block off the board first, so the count shown next is already
    // without it.
    GroupManage::removeBox(cell, pop);
    showBlocksLeft();
}

void TgLevelScene::showBlocksLeft() const {
    const int left = static_cast<int>(colourMap.filledCells().size());
    if (auto* label = mHeading->part<Label>("left"))
        label->setText(kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey("retaincandy"), left));
}

void TgLevelScene::onCollapsed() {
    // An empty board has no move either, so it must be told from a lost one. Only the first branch
    // lets taps in again.
    if (chessCanEliminate())
        setBusy(false);
    else if (colourMap.filledCells().empty())
        win();
    else
        lose();
}

void TgLevelScene::win() {
    kz::tgLevelUMCount(mLevel, true);
    kzMusic::playEffect("video/levelup.mp3");
    showMascot("win");
    // The argument is the number of seconds to wait before the state becomes Won. Without a gift
    // that is none.
    const auto finish = guarded(this, [this](float wait) { run(after(wait, [this] { mState = _GAME_STATE::Won; })); });
    if (earnsLevelGift(mLevel))
        payScene().levelWinGift(finish);
    else
        finish(0.0f);
}

void TgLevelScene::lose() {
    kz::tgLevelUMCount(mLevel, false);
    kzMusic::playEffect("video/faild.mp3");
    showMascot("upset1");
    // The blocks left over fade to half their opacity in the same 0.6 seconds after which the
    // level counts as failed.
    for (const Cell cell : colourMap.filledCells())
        blockAt(cell)->run(fadeTo(kLastLook, kOpaque / 2));
    run(after(kLastLook, [this] { mState = _GAME_STATE::Failed; }));
}

void TgLevelScene::showMascot(const std::string& move) const {
    auto* mascot = mHeading->part<Layout>("mascot");
    if (!mascot)
        return;
    // The movement before this one may be a loop that never ends by itself, so it is stopped
    // first.
    mascot->stopAllActions();
    mascot->loop(move);
}
