#pragma once

#include "game/modes/common/RedPacketButton.h"
#include "game/modes/falling/WellManage.h"

/// Classic Well. The player steers the piece with the buttons of `TMainLayer`, or with gestures on the well.
/// It takes its place from `GameData::fallBasePos` and `fallNodePos`, and starts by itself.
class TSceneManage : public WellManage {
public:
    /// The tutorial's screens, in order.
    enum Lesson { kShowPlace = 2, kTurn, kMoveRight, kDrop, kShowNext };
    /// The screen that comes next, after that many rows of fall. It outlasts the manager.
    static inline int guidenumber = kShowPlace;

    static TSceneManage* create() { return engine::make<TSceneManage>(); }
    bool init();

    /// A new game, without a banner.
    void restart();

    void MoveLeft();
    void MoveRight();
    void MoveDown();
    /// Drops the piece all the way.
    void MoveDownDown();
    void MoveRotate();
    void Rotate() { MoveRotate(); }

    /// The points that a level asks on top of those before it.
    [[nodiscard]] static int getScoreByLevel(int level);
    /// A point a little below the middle of a cell.
    [[nodiscard]] engine::Vec2 posToposition(Cell cell) const { return chessPos(cell) - engine::Vec2{0, 5}; }

private:
    void timeSchedule(float seconds) override { mTouchTime += seconds; }
    void specicalTime(float seconds) { mLockTime += seconds; }
    bool onSpawned() override;
    void onFall() override;
    [[nodiscard]] bool mayLock() const override;
    void removeLandingMarks() override;
    /// Moves the ghost to where the piece would land.
    void boxDropTip();
    void scoreMotion(int points, Cell cell) override;
    [[nodiscard]] int nextTarget() const override { return mTarget + getScoreByLevel(mLevel); }
    [[nodiscard]] int bonusRows() const override;
    void showBanner() override;
    void dataSave(bool keep) override;

    // The red packet.
    void addRedPacket();
    void hongbaoFlush() { mPacket->tick(); }
    void onRedPacket();

    // The controls.
    [[nodiscard]] bool takesMoves() const { return !mIsGuide && canSteer(); }
    void moveSideways(Cell step);
    /// Turns the piece by a quarter, if there is room.
    void boxChange();
    void hardDrop();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The tutorial.
    Well guideChess() override;
    void guideTip(GuideTip tip) override;
    void GameGuide();
    void teach(TutorialShade* shade, int lesson);
    /// Whether that lesson was on the screen. If so it is over, and the next follows or the tutorial ends.
    bool answerGuide(Lesson lesson);
    void endGuide();

    engine::Vec2 mChessOrigin; ///< The middle of the well's lower edge.
    std::optional<RedPacketButton> mPacket;
    engine::Weak<engine::Node> mGhost;
    float mLockTime = 0;  ///< Seconds since the piece was last turned or pushed sideways.
    float mTouchTime = 0; ///< Seconds of play since the finger came down.
    bool mTouchMoved = false;
    bool mGuideWaiting = false;
};
