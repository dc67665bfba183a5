#pragma once

#include "game/modes/tapgroup/FillUpConfig.h"
#include "game/modes/tapgroup/FillUpRing.h"
#include "game/modes/tapgroup/FillUpRules.h"
#include "game/pieces/BaseManage.h"

#include <deque>

namespace engine {
class Progress;
class TextNode;
} // namespace engine

/// Fill Up: groups are popped against the clock on a board that refills at once. Quick pops fill a ring of three
/// stages, each of which multiplies the points for a while and drops a prop block.
class FillUpManage : public BaseManage {
public:
    using Group = std::vector<Cell>;

    /// The words that flash up in the middle of the screen.
    enum class TEXT {
        Missed,
        Go,
        TimeUp,
        Ready,
        Frozen,
        ExtraClear,
        GameOver,
        FirstStage,
        SecondStage,
        ThirdStage,
        PropsFire,
    };

    /// Stands for the present value where a stage or a number of clears is asked for.
    static constexpr int kCurrent = -1;

    /// Null when the mode's tables are bad.
    static FillUpManage* create() { return engine::make<FillUpManage>(); }
    bool init();

    using BaseManage::run;
    /// Play begins by itself, after the opening prompts.
    void run() override {}
    void start() override;
    void pause() override;
    void Resurrection() override;
    [[nodiscard]] int gettimeNumber() const override { return timeNumber; }
    virtual void settimeNumber(int seconds) { timeNumber = seconds; }

    // The board.

    /// The middle of a cell, and the middle of its lower edge.
    [[nodiscard]] engine::Vec2 posToposition(Cell cell) const;
    [[nodiscard]] engine::Vec2 posToposition2(Cell cell) const;
    /// The cell under a point, which may lie off the board.
    [[nodiscard]] Cell positionTopos(engine::Vec2 point) const;
    /// The block of a cell; null for none.
    [[nodiscard]] Node* nodeAt(Cell cell) const;

    void boxAdd(Cell cell, Group& group) const;
    [[nodiscard]] Group boxGet(Cell cell) const { return board.groupAt(cell); }
    [[nodiscard]] bool canTouchJudge() const { return board.hasPair(); }

    /// Gives every cell its block: a new deal, or with `fromBoard` the one that `board` names.
    void startDrop(bool fromBoard);
    void reDrop();
    /// Puts a block of that colour, or a prop block of that value, in place of the cell's.
    void chaneBoxId(Cell cell, int value);
    void removeBox(Cell cell);
    void boxEliminate(const Group& group, float factor);
    void addScore(const Group& group, float factor);
    void boxFillUp();

    void scoreMotion(int points, engine::Vec2 position, int colour, int multiplier);
    void addParticle(Cell cell, int colour);
    /// Plays the oldest clear effect that waits in `queuedEffects`.
    void eliminateLizi();
    /// `point` is the place of a missed tap.
    void showText(TEXT text, engine::Vec2 point = {});

    // The ring and the clock.

    /// The ring's percentage with that many clears in the present stage.
    [[nodiscard]] int ValueOfBar(int clears) const;
    void barHandle();
    void barRestart();
    /// Announces the multiplier of stage 1 to 3, and lights the screen's edges while it lasts.
    void showFenwei(int stage);
    void hideFenwei();
    /// Breaks the combo.
    void touchFaild();

    [[nodiscard]] bool clockRunning() const { return mClockStarted && !mIsPaused && !mHeldByProp; }
    void timeUpdate();
    void timeSliderMotion();
    void gameOverEliminate();
    void endGame();
    void dataSave() const;
    /// Writes the ring's timers into the debug labels "test1" to "test3", where they have been added.
    void testupdate();

    // Props.

    void reShowProp(int stage);
    /// Shows the name of prop 1 to 3.
    void showPropName(int number);
    void dropPropOnChess(fillup::Prop prop);
    void propEliminate(fillup::Prop prop, Cell cell);
    /// The head start.
    void specialPropPage();
    /// Clears the groups that are left when the time is up.
    void useProp2();
    /// The reshuffle.
    void useProp3(Cell origin);
    /// The lightning.
    void useProp4(Cell origin);
    /// Freezes the clock.
    void useProp5();
    void useProp6() { setBusy(false); }
    /// The recolouring.
    void useProp7(Cell centre);
    /// The blast of a prop block that is left when the time is up.
    void useProp8(Cell first);

    [[nodiscard]] int getBestChess() const { return fillup::mostFrequentColour(board); }
    [[nodiscard]] int getResetId(Cell cell, int layout) const;
    /// A random block of the most frequent colour that is not on the board's edge.
    [[nodiscard]] std::optional<Cell> getMostestBox() const;
    /// Grows a group by recolouring one block beside it.
    void changeBoxColor1(const Group& group);

    // The tutorial.

    void guideTitle();
    void startGuide();
    /// Moves on to the next step.
    void setGuide1();
    void setGuideText(Node* guide);
    void endGuide();
    void ignoreGuide();

    // Hooks for which this mode has no use.

    void crazyAdd() {}
    void showLiJi() {}
    void test() {}
    void changeBoxColor() {}
    void propHandle() {}
    void toolSliderMotion(bool /*shown*/) {}

    FillUpConfig config;
    GroupBoard board;
    int timeNumber = 0; ///< Seconds left.
    bool isGuide = false;
    int guideStep = -1;
    /// The stages, the multiplier and the combo. A prop block that it has earned waits there for the next refill.
    fillup::Ring ring;
    int freezeTime = 0;  ///< Seconds left of a frozen clock.
    bool ddArmed = true; ///< Points have been scored since the last missed tap.
    bool timeUp = false;
    bool preProp1 = false; ///< Chosen before the game: the extra clear,
    bool preProp2 = false; ///< the head start,
    bool preProp3 = false; ///< and the bonus on every clear.
    bool revived = false;
    std::deque<std::pair<Cell, int>> queuedEffects; ///< Cells with their colours.

private:
    static constexpr float cellSize = 105;
    static constexpr float boxScale = 1;
    static constexpr int kBlockZ = 1;
    static constexpr int kBoardZ = 10;
    static constexpr int kPlateZ = 3;
    static constexpr const char* kPlateName = "levelnode";
    static constexpr const char* kPromptName = "tishiyu";
    static constexpr const char* kGrayName = "gray";
    static constexpr float kGuideTitleSeconds = 2;

    enum GuideStep { kOpeningStep = 1, kPairStep, kRingStep, kClosingStep };

    // Starting.
    void initData();
    void restoreGame();
    void newGame();
    void initChess();
    void addGrid();
    void beganGame();
    void addRing();
    void addPropPlate();
    void addClock();

    /// Keeps the state that the scene polls in step with the reasons for it.
    void updateState();
    void setBusy(bool busy);
    void holdForProp(bool held);

    bool onTouchBegan(const engine::Touch& touch);
    void tapCell(Cell cell);
    void tapInGuide(Cell cell);
    [[nodiscard]] bool isAtRest(Cell cell) const;
    [[nodiscard]] engine::Vec2 restingPlace(Cell cell) const;
    [[nodiscard]] int randomColour() const;
    [[nodiscard]] int dealtValue(Cell cell) const;
    [[nodiscard]] int pointsFor(int blocks, float factor) const;
    void slideInto(Node* block, Cell cell, int rows);
    void refillColumn(int col);

    void showRing(int percent);
    /// The ring shows its first stage, empty.
    void showRestartedRing();

    void startClock();
    void tickMultiplier();
    void tickCombo();
    void tickFreeze();
    void tickClock();
    void showSeconds(bool inRed);
    void slideClock(float seconds);
    void runOutOfTime();
    void setOver(bool over);

    void replacePreview();
    [[nodiscard]] engine::Action lightningChain(Group targets, int colour, Node* carrier);
    [[nodiscard]] engine::Action reshuffleWave(Cell cell, int distance, int layout);

    void addGuideShades();
    Node* addGuideLayer();
    void leaveGuide();

    float boardBottom = 0;
    Node* boardClip = nullptr;
    Node* boardGrid = nullptr;
    Node* hudNode = nullptr;
    Node* ringTip = nullptr;
    engine::Progress* comboRing = nullptr;
    engine::Progress* timeBar = nullptr;
    engine::TextNode* timeLabel = nullptr;
    engine::TextNode* timeLabelRed = nullptr;
    std::array<Node*, FillUpConfig::kStages> propNameLabels{};

    bool mClockStarted = false;
    bool mIsPaused = false;
    bool mIsBusy = false;
    bool mHeldByProp = false;
    bool mIsOver = false;
};
