#pragma once

#include "game/modes/common/GiftGauge.h"
#include "game/modes/common/GroupManage.h"
#include "game/modes/common/PropDisplay.h"
#include "game/modes/common/RedPacketButton.h"
#include "game/modes/common/RedPacketPage.h"
#include "game/modes/tapgroup/StarRules.h"

/// Tap & Pop, or star popping. A round is one board, played until no pair is left, and must end at or above its
/// level's target. Four props, a red packet and a gift help along, and a first game is a tutorial.
class StartManage : public GroupManage {
public:
    using Prop = stars::Prop;

    /// The tutorial's steps, each named for what it waits for.
    enum class Step { NotBegun = -1, Pair, Row, Gift, RedPacket, Bomb, Paint, Reset, Lightning, Finished };

    static StartManage* create() { return engine::make<StartManage>(); }
    bool init();

    /// Deals the level anew, from the score that it began with.
    void Resurrection() override;

    [[nodiscard]] static int getTargetScoreByRound(int level) { return stars::targetFor(level); }
    [[nodiscard]] static int getRetainScore(int blocksLeft) { return stars::bonusFor(blocksLeft); }

    /// The limited and the owned ones together.
    [[nodiscard]] static int getPropNum(Prop prop);
    /// Takes one from the stock, a limited one first.
    static void changePropNum(Prop prop);
    /// Grants a bomb, with a flourish.
    void getBoom();

    /// A gift box, which holds the star gift.
    void prefFreeDiamond();
    /// A bar for notices. None are ever posted to it.
    void postBoard();
    void postEvent() {}
    void setPostShow(bool /*shown*/) {}

    /// Ends the tutorial and starts an ordinary game.
    void ignoreGuide();

protected:
    /// For tuning the burst: once updates are enabled, it fires one in each of 500 frames.
    void update(float seconds) override;

private:
    static constexpr int kNoStar = -1;
    static constexpr int kPropZ = 1, kCoverZ = 9, kShadeZ = 100, kLiftedZ = 101;
    static constexpr int kStampTag = 777;

    // StartManage.cpp: the board and its taps.
    void initData();
    void startDrop();
    [[nodiscard]] int dealColour(Cell cell);
    void beginPlay();
    StartBox* addBlock(Cell cell) override;
    void onTouchBegan(engine::Vec2 point);
    void boxEliminate(const std::vector<Cell>& group);
    /// Says whether these were the points that reached the target.
    bool addPoints(int points, Cell cell);
    void removeBox(Cell cell, Pop pop) override;
    void onBlockMoved(GroupBoard::Move move) override;
    void onCollapsed() override;
    void handleHandle();
    /// Writes the resume record, or marks it as holding no game.
    void dataSave(bool keep) const;

    // StartManageHint.cpp: the idle hint.
    void beganTip();
    void clickTipUpdate();
    void clickTip();
    void endTip();

    // StartManageRounds.cpp: what lies between two boards.
    void chessClear();
    /// Pops the cells one by one for no points, and gives the seconds that this takes.
    float smallPeopleCollect(const std::vector<Cell>& cells);
    void retainScoreMotion(int blocksLeft, int bonus, float seconds);
    void faildJudge();
    void dealNextBoard();
    void LevelUpMotion();
    /// Stamps the level as passed, over the board or a little lower.
    void spriteShow(bool raised);

    // StartManageProps.cpp: the bar, choosing and paying.
    void initProps();
    void addPropButton(Prop prop);
    [[nodiscard]] static engine::Node* getProp(Prop prop);
    [[nodiscard]] engine::Node* propButton(Prop prop) const;
    [[nodiscard]] Prop propTouch(engine::Vec2 point) const;
    void propMotion(Prop prop);
    void setHighlighted(Prop prop, bool highlighted) const;
    void aimProp(Cell cell);
    /// Pays for a prop and sets it off; false when it is refused.
    bool propProcess(Prop prop, Cell cell);
    void payFor(Prop prop) const;
    void propNumShow(Prop prop) const;
    void propNumUpdate() const;
    void addLimitProp();

    // StartManageEffects.cpp: what the props do.
    void throwBomb(Cell cell);
    void detonate(Cell cell);
    void shuffleColours();
    void showNewColour(Cell cell);
    void endShuffle();
    /// The lightning.
    void useProps(Cell cell);
    /// The paint's panel.
    void useProp4(Cell cell);
    void paint(Cell cell, int colour, engine::Vec2 from);
    /// Darkens all but the lifted blocks and takes every touch, until the node that it gives is removed.
    engine::Node* coverBoard();

    // StartManageRewards.cpp: the red packet and the gift.
    void initRewards();
    void hongbaoFlush() { mRedPacket->tick(); }
    void onRedPacketPressed();
    void hongbaoPage();
    [[nodiscard]] PacketPrize hongbaoReward();
    void grant(PacketPrize prize);
    void startRain();
    void endRain(const std::vector<Cell>& targets);
    void cubeCollect(Cell cell) override;
    void huptUpdate() { mGauge->update(); }
    void cubeGift();
    void cubeReward(int diamonds, Prop prop);
    void continueAfterGift();
    void peopleStand() { mMascot->stand(); }

    // StartManageTutorial.cpp.
    /// Says whether the tutorial lets a touch go on to the bar and the board.
    bool guideAdmits(engine::Vec2 point);
    bool guideAdmitsPop(engine::Vec2 point);
    void advanceGuide();
    void startGuide();
    void setGuide1();
    void setGuide2();
    void setGuide3();
    void setGuide4();
    void setGuideProp(Prop prop);
    void endGuide();
    /// A layer with the guide saying one of its texts, and a skip button.
    engine::Node* createGuidePage(int text, int dimming);
    /// Opens a step that points at the board or the gauge, over a shade that spares the gauge.
    engine::Node* openBoardGuide(int text, engine::Vec2 hand, const std::vector<Cell>& group);
    void closeBoardGuide();
    void pointAtButton(engine::Node* button);

    int levelStartScore = 0;
    /// The next board comes from the resume record.
    bool resumeBoard = false;
    /// The cell of the block that holds a limited prop.
    int limitStarKey = kNoStar;

    /// False while the gift holds the game up; a collapse that ends meanwhile waits.
    bool autoContinue = true;
    bool mCollapseWaits = false;

    /// The prop that waits for its target.
    Prop propMode = Prop::None;
    int propBarY = 0;
    std::vector<PropTags> mPropTags;

    int hintIdleSeconds = 0;
    std::vector<Cell> hintCells;

    bool tutorialOn = false;
    Step tutorialStep = Step::NotBegun;
    engine::Weak<engine::Node> mBoardGuide;

    Mascot* mMascot = nullptr;
    engine::TextNode* mLevelLabel = nullptr;
    std::optional<GiftGauge> mGauge;
    std::optional<RedPacketButton> mRedPacket;
    engine::Node* postBar = nullptr;
    int mTuningBursts = 0;
};

/// The step after this one.
constexpr StartManage::Step& operator++(StartManage::Step& step) {
    return step = static_cast<StartManage::Step>(static_cast<int>(step) + 1);
}
