// The first game of Falling Blocks, in which the player is shown two places to tap.

#include "game/modes/falling/SceneManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

struct Lesson {
    _POINT_TIP place;
    Cell pointedAt;
};

constexpr Lesson kLessons[] = {{{kShapeCorner, kAngle90, 3, 3}, {3, 3}}, {{kShapeSquare, kAngle0, 5, 0}, {6, 1}}};
constexpr float kTitleY = 680;
/// The last lesson always clears rows, so the closing title comes with their praise; it stands clear above that.
constexpr float kClosingTitleLift = 160;
/// The hand of the extra guide screen always rests one cell left of the middle, a row above the floor.
constexpr Cell kChallengeHand{4, 1};

} // namespace

Well SceneManage::guideChess() {
    mGuideStage = 1;
    return {style().columns, style().rows, kz::getDataFromReset("config/fangkuai/chess.txt")[1]};
}

void SceneManage::guideTip(GuideTip tip) {
    const bool opening = tip == GuideTip::Opening;
    const Vec2 start{visibleCenter().x + (opening ? kOpeningTipShift : 0), kTitleY + (opening ? 0 : kClosingTitleLift)};
    // In front of the well's blocks.
    showGuideTip(mChessClip, tip, start, {.glide = 0.15f, .wait = 0.1f, .hold = 0.4f});
}

void SceneManage::GameGuide() {
    const Lesson& lesson = kLessons[mGuideStage - 1];
    showLesson(lesson.place, lesson.pointedAt, {"fangkuaiguider1", "fangkuaiguider2"});
}

void SceneManage::challengeGuide() {
    if (!hasPiece() || mTips.sorted().empty())
        return;
    showLesson(mTips[mTips.sorted().front()], kChallengeHand, {"liujiaoguider1", "liujiaoguider2"});
}

void SceneManage::showLesson(const _POINT_TIP& place, Cell pointedAt, const std::vector<std::string>& keys) {
    TutorialShade* shade = TutorialShade::open();
    shade->cutOut(createHole(mPiece));
    shade->cutOut(createHole(place));
    shade->add(handNode::create(), {.at = chessPos(pointedAt), .z = 10});
    shade->addGuide(keys, visibleCenter());
}

void SceneManage::answerGuide(Cell touched) {
    if (!kLessons[mGuideStage - 1].place.covers(touched))
        return;
    releasePlay();
    runningScene()->removeChild(TutorialShade::kName);
    mGuideStep = 0;
    if (++mGuideStage > std::ssize(kLessons))
        endGuide();
}

void SceneManage::endGuide() {
    mGuideStage = 0;
    if (_tetrisdata* saved = record())
        saved->guideDone = true;
    closeTutorial();
}
