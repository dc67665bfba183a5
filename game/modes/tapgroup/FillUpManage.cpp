// How a fill-up game starts, is held and is saved.

#include "game/modes/tapgroup/FillUpManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kReadySeconds = 0.5f;
constexpr float kHeadroom = 10;
constexpr int kPromptZ = 12;
// In the order of `fillPropChoice`, since newGame() uses one index for both.
constexpr std::array kPreGameClicks{kz::Click::FillUpProp1, kz::Click::FillUpProp2, kz::Click::FillUpProp3};

} // namespace

// The order matters: the tables come first because everything else reads `config`, initData() sets
// the `boardBottom` that initChess() needs, and beganGame() deals blocks into the grid that
// initChess() has made.
bool FillUpManage::init() {
    std::optional<FillUpConfig> tables = FillUpConfig::read(gameData());
    if (!tables)
        return false;
    config = std::move(*tables);
    initData();
    initChess();
    beganGame();
    kz::LogShow("A fill-up game begins");
    listen(TouchListener{.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void FillUpManage::initData() {
    boardBottom = static_cast<float>(gameData().bannerHeight);
    isGuide = !gameData().fillGuideDone;
    board = GroupBoard(config.colNum, config.rowNum);
    // Settles the score, the time and the ring before the display is built below.
    if (gameData().fillIsSave)
        restoreGame();
    else
        newGame();

    hudNode = add(Layout::create("animation/background_jixian_Z_1.csb"),
                  {.at = kz::posChange({visibleCenter().x, kz::kDesignSize.height}), .z = 2});
    hudNode->setAnchor({0.5f, 1});
    addRing();
    addPropPlate();
    addClock();
    startClock();
    add(Skeleton::create("FillUpSpine/wenzi/wmxc.json", 1.33f),
        {.at = visibleCenter(), .z = kPromptZ, .name = kPromptName});
}

// The blocks are not restored here. dealtValue() takes them from the save when the board is dealt.
void FillUpManage::restoreGame() {
    const GameData& data = gameData();
    mScore = data.fillScore;
    timeNumber = data.fillTime;
    ring = fillup::Ring(config.stages, {.stageIndex = data.fillStage,
                                        .stageDraw = data.fillPick,
                                        .popCount = data.fillStageNum,
                                        .multiple = std::max(data.fillMultiple, 1),
                                        .multipleTime = data.fillMultipleTime,
                                        .eliminateTime = data.fillEliminateTime,
                                        .barFull = data.fillFever});
    std::tie(preProp1, preProp2, preProp3) = std::tuple_cat(data.fillPreProp);
}

void FillUpManage::newGame() {
    timeNumber = config.startTime;
    ring = fillup::Ring::fresh(config.stages, kz::random);

    // Choosing a prop counts for one game: the choice is taken and cleared in one step, and the
    // cleared state is stored below.
    const std::array chosen = std::exchange(gameData().fillPropChoice, {});
    std::tie(preProp1, preProp2, preProp3) = std::tuple_cat(chosen);
    for (std::size_t prop = 0; prop < chosen.size(); ++prop) {
        if (chosen[prop])
            kz::clickUMCount(kPreGameClicks[prop]);
    }
    gameData().dataSave();
    specialPropPage();
}

// The tutorial leaves an earlier save untouched. For other games, readProperties() has made sure
// that the board has no more cells than `fillBoard`.
void FillUpManage::dataSave() const {
    if (isGuide)
        return;
    GameData& data = gameData();
    data.fillScore = mScore;
    data.fillTime = timeNumber;
    const fillup::Ring::State& saved = ring.state();
    data.fillPick = saved.stageDraw;
    data.fillStage = saved.stageIndex;
    data.fillStageNum = saved.popCount;
    data.fillMultiple = saved.multiple;
    data.fillMultipleTime = saved.multipleTime;
    data.fillEliminateTime = saved.eliminateTime;
    data.fillFever = saved.barFull;
    for (const Cell cell : board.cells())
        data.fillBoard.at(board.keyOf(cell)) = board.at(cell);
    data.dataSave();
}

void FillUpManage::initChess() {
    const Size cells = Size{config.colNum, config.rowNum} * cellSize;
    // Cut to a whole number: 7 columns are 735 wide, which gives 367 on either side of the centre.
    const float halfWidth = std::trunc(cells.width / 2);
    const Rect area{{visibleCenter().x - halfWidth, boardBottom}, {2 * halfWidth, cells.height + kHeadroom}};

    Node* well = add(Sprite::createSliced("fillup/well.png"), {.at = area.center()});
    well->setSize(area.size + Size{kHeadroom, 0});
    // Clipping hides the new blocks that refillColumn() places above the board until they slide
    // into it.
    boardClip = add(ClipNode::create(DrawNode::createRect(area)), kBoardZ);
    addGrid();
}

void FillUpManage::addGrid() {
    boardGrid = boardClip->add(GridNode::create(), kBoardZ);
}

// Taps are refused until the prompts are over. In a normal game the clock counts only from "Go",
// when `mClockStarted` is set; the tutorial returns earlier and goes on with its first step after
// the title.
void FillUpManage::beganGame() {
    // Serves a restored game too, since dealtValue() prefers the saved cells.
    startDrop(false);
    setBusy(true);
    gameData().isGuiding = true;
    if (isGuide) {
        guideTitle();
        run(after(kGuideTitleSeconds, [this] {
            guideStep = kOpeningStep;
            setGuide1();
        }));
        return;
    }
    showText(TEXT::Ready);
    run(after(kReadySeconds, [this] {
        showText(TEXT::Go);
        kzMusic::playBackgroundMusic(kzMusic::kFillUpMusic);
        mClockStarted = true;
        gameData().isGuiding = false;
        setBusy(false);
    }));
}

void FillUpManage::start() {
    mIsPaused = false;
    updateState();
}

void FillUpManage::pause() {
    mIsPaused = true;
    updateState();
}

void FillUpManage::setBusy(bool busy) {
    mIsBusy = busy;
    updateState();
}

// Unlike `mIsBusy`, this also stops the clock, through clockRunning().
void FillUpManage::holdForProp(bool held) {
    mHeldByProp = held;
    updateState();
}

// The flags are kept apart and ranked, so that ending one hold does not lift another. If the game
// is paused during a busy moment, start() brings it back to Busy, and play resumes only after
// setBusy(false). Taps are accepted in Running alone.
void FillUpManage::updateState() {
    if (mIsOver)
        mState = _GAME_STATE::Failed;
    else if (mIsPaused)
        mState = _GAME_STATE::Paused;
    else
        mState = mIsBusy || mHeldByProp || timeUp ? _GAME_STATE::Busy : _GAME_STATE::Running;
}
