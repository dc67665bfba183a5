#pragma once

#include "game/modes/falling/LandingTips.h"
#include "game/modes/falling/WellManage.h"

struct _tetrisdata;

/// Falling Blocks. The player does not steer the piece, but taps one of the places where it can land.
class SceneManage : public WellManage {
public:
    static SceneManage* create() { return engine::make<SceneManage>(); }
    bool init();

    /// Shows the next group of tips.
    void Rotate();
    void onRotateButton() override { Rotate(); }

    [[nodiscard]] const LandingTips& tips() const { return mTips; }
    /// The group on show, from 1.
    [[nodiscard]] int tipGroupId() const { return mTipGroupId; }
    /// The target that a level gets when it follows on the present one.
    [[nodiscard]] int getScoreByLevel(int level) const;

    /// A guide screen beside the tutorial's own, which points at the best place for the piece in play.
    void challengeGuide();

private:
    /// Null when the mode is played with a control that keeps no record.
    [[nodiscard]] static _tetrisdata* record();

    void timeSchedule(float seconds) override;
    void startDropBox() override;
    bool onSpawned() override;
    void onFall() override;
    void removeLandingMarks() override { mPointTipLayer->removeAllChildren(); }
    void scoreMotion(int points, Cell cell) override;
    [[nodiscard]] int nextTarget() const override { return getScoreByLevel(mLevel); }
    [[nodiscard]] int bonusRows() const override;
    void showBanner() override;
    void dataSave(bool keep) override;

    // The tips.
    void boxDropTip();
    void PointTipRemove();
    void showTipWithId(int groupId);
    void showTipWithBox(const _POINT_TIP& tip);
    void addTip(const _POINT_TIP& tip);
    /// Shows one tip alone or, for none, the whole group again.
    void select(std::optional<int> id);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The piece's flight.
    void moveBoxToId(int id);
    [[nodiscard]] engine::Action flightTo(const _POINT_TIP& pose, engine::Easing fall);
    /// One pose of the path.
    void PointMove();
    void land(const _POINT_TIP& tip);

    // The tutorial.
    Well guideChess() override;
    void guideTip(GuideTip tip) override;
    void GameGuide();
    void showLesson(const _POINT_TIP& place, Cell pointedAt, const std::vector<std::string>& keys);
    /// Moves the tutorial on if this is the cell that it is waiting for.
    void answerGuide(Cell touched);
    void endGuide();

    LandingTips mTips;
    int mTipGroupId = 0;
    std::optional<int> mSelectedTip;
    LandingTips::Path mMovePath; ///< What is left to walk, the next pose last.
    engine::Node* mPointTipLayer = nullptr;

    int mDropWait = 0;      ///< Whole seconds since the piece appeared.
    float mRiseTime = 0;    ///< Seconds of play towards the next rising row,
    bool mRiseFlag = false; ///< which comes before the next piece.
    int mGuideStage = 0;    ///< The tutorial's lesson, from 1.
};
