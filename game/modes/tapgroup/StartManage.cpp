// The board of star popping: dealing it, tapping it, and saving it.

#include "game/modes/tapgroup/StartManage.h"

#include "game/pages/LimitPropLayer.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kDealTime = 2;

_startdata& record() {
    return gameData().startData;
}

} // namespace

bool StartManage::init() {
    // The order matters: initData settles whether this is a tutorial, which initProps needs to
    // decide on price tags, and the board is dealt once both are done.
    initChess();
    initData();
    initProps();
    dealNextBoard();
    // It never takes the touch: a tap has done all that it does when it begins.
    listen(TouchListener{.began = [this](const Touch& touch) {
        onTouchBegan(touch.location);
        return false;
    }});
    return true;
}

void StartManage::initData() {
    // A record marked as saved but without a level counts as no game, and a new one starts at
    // level 1.
    resumeBoard = record().isSave && record().level > 0;
    if (resumeBoard) {
        mLevel = record().level;
        mScore = record().score;
        mTarget = record().target;
        levelStartScore = record().levelStartScore;
    } else {
        gameData().clearLimitPropNum();
        mLevel = 1;
        mTarget = getTargetScoreByRound(mLevel);
    }
    tutorialOn = !record().guideDone;
    if (tutorialOn)
        gameData().isGuiding = true;
}

void StartManage::startDrop() {
    // The star's cell is chosen before the blocks appear, because addBlock puts the picture on the
    // block whose key matches. A resumed board gets its star from the saved cells instead.
    if (!tutorialOn && !resumeBoard)
        addLimitProp();
    for (const Cell cell : colourMap.cells())
        colourMap.set(cell, dealColour(cell));
    chessAppear();
    // Cleared only after dealColour has read the record for every cell, so that the next board is
    // drawn afresh.
    resumeBoard = false;
    dataSave(true);
    run(after(kDealTime, [this] { beginPlay(); }));
}

int StartManage::dealColour(Cell cell) {
    // Drawn wherever the colour comes from, so that every deal moves the generator on alike.
    const int drawn = stars::drawColour(kz::random);
    if (tutorialOn)
        return stars::drawTutorialColour(cell, kz::random);
    if (!resumeBoard)
        return drawn;
    // A saved value is the colour, plus kLimitStarMark on the star's cell. So kLimitStarMark + 3
    // sets the star here and gives back colour 3.
    const int saved = record().board[colourMap.keyOf(cell)];
    if (saved >= _startdata::kLimitStarMark)
        limitStarKey = colourMap.keyOf(cell);
    return saved % _startdata::kLimitStarMark;
}

void StartManage::beginPlay() {
    // The score runs on between levels and comes back with a save, so the target can be reached
    // before the first tap.
    if (mScore >= mTarget)
        spriteShow(true);
    // A board may be dealt, or come from a save, with no move in it.
    if (!chessCanEliminate()) {
        handleHandle();
        return;
    }
    setBusy(false);
    if (tutorialOn)
        run(after(0.1f, [this] { startGuide(); }));
    else
        beganTip();
}

StartBox* StartManage::addBlock(Cell cell) {
    StartBox* block = GroupManage::addBlock(cell);
    if (colourMap.keyOf(cell) == limitStarKey)
        block->add(Sprite::create("animation/Start/limitprop.png"), 1);
    return block;
}

void StartManage::onTouchBegan(Vec2 point) {
    if (!isRunning() || (tutorialOn && !guideAdmits(point)))
        return;
    // While pops are pending, a touch on the bar is not taken as choosing a prop.
    if (const Prop prop = propTouch(point); prop != Prop::None && popsPending == 0) {
        propMotion(prop);
        return;
    }
    const Cell cell = positionTopos(point);
    if (!isOnBoard(point) || !canBeTapped(cell))
        return;
    // A chosen prop takes the tap before popping is considered, so it can also be aimed at a block
    // without a partner.
    if (propMode != Prop::None) {
        aimProp(cell);
    } else if (singelCanEliminate(cell)) {
        endTip();
        boxEliminate(boxTip(cell));
    }
}

void StartManage::boxEliminate(const std::vector<Cell>& group) {
    const int blocks = static_cast<int>(group.size());
    if (addPoints(getScoreByNum(blocks), group.front())) {
        spriteShow(true);
    } else if (const char* praise = praiseGroup(blocks); praise && !mGauge->isFull()) {
        // With a full gauge the mascot is holding up the gift, and the game waits for the end of that.
        mMascot->cheerFor(praise);
    }
    popGroup(group);
}

// True just once a level, at the crossing: with a target of 1000, going from 990 to 1010 gives
// true, and the next points give false.
bool StartManage::addPoints(int points, Cell cell) {
    const int before = std::exchange(mScore, mScore + points);
    scoreMotion(points, cell);
    return before < mTarget && mScore >= mTarget;
}

void StartManage::removeBox(Cell cell, Pop pop) {
    GroupManage::removeBox(cell, pop);
    // Only an earned pop opens the limited prop's page. The key is cleared first, so no later
    // block in this cell passes for the star.
    if (pop == Pop::Earned && colourMap.keyOf(cell) == limitStarKey) {
        limitStarKey = kNoStar;
        add(LimitPropLayer::create(), kz::kPageZ);
    }
}

// The star is known by its cell and not by its block, so the key has to follow each move of that
// block.
void StartManage::onBlockMoved(GroupBoard::Move move) {
    if (colourMap.keyOf(move.from) == limitStarKey)
        limitStarKey = colourMap.keyOf(move.to);
}

// While the gift holds the game up, the collapse is only noted here, and the next step is left for
// later.
void StartManage::onCollapsed() {
    mCollapseWaits = !autoContinue;
    if (autoContinue)
        handleHandle();
}

// Decides what follows a settled board: the tutorial's next step, another turn with a fresh save,
// or the end of the round after half a second.
void StartManage::handleHandle() {
    if (tutorialOn) {
        advanceGuide();
    } else if (chessCanEliminate()) {
        setBusy(false);
        dataSave(true);
        beganTip();
    } else {
        run(after(0.5f, [this] { chessClear(); }));
    }
}

// The tutorial leaves the record untouched. Without keep, only the flag changes; the old board
// stays in the record, but initData ignores it.
void StartManage::dataSave(bool keep) const {
    if (tutorialOn)
        return;
    record().isSave = keep;
    if (keep) {
        for (const Cell cell : colourMap.cells()) {
            const int key = colourMap.keyOf(cell);
            record().board[key] = colourMap.at(cell) + (key == limitStarKey ? _startdata::kLimitStarMark : 0);
        }
        record().level = mLevel;
        record().score = mScore;
        record().target = mTarget;
        record().levelStartScore = levelStartScore;
    }
    gameData().dataSave();
}

void StartManage::update(float /*seconds*/) {
    constexpr int kBursts = 500;
    if (mTuningBursts < kBursts) {
        ++mTuningBursts;
        addParticle(kMiddleCell, 1, Burst::Plain);
    }
}
