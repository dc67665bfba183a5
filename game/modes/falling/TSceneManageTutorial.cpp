// The first game of Classic Well, in which the player is led through the buttons.

#include "game/modes/falling/TSceneManage.h"

#include "game/pages/PageParts.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kNextLessonDelay = 0.5f;
constexpr float kTitleY = 680;
constexpr float kTitleShift = 95;
constexpr Vec2 kSkipPlace{130, 400};
// Belongs to the board from `guideChess` and to the J, the first of the tutorial shapes in the
// style. Changing either means choosing this pose and `kPointedCell` anew.
constexpr _POINT_TIP kLandingPlace{kShapeJ, kAngle90, 6, 1};
constexpr Cell kPointedCell{7, 2};
/// As shares of the screen.
constexpr float kButtonRow = 0.15f;
constexpr Vec2 kNextBoxPlace{541.5f, 900.96f};

void explain(TutorialShade* shade, const std::vector<std::string>& keys, bool asksForTap = false) {
    shade->addGuide(keys, pages::screenPoint(0.5f, 0.6f), asksForTap);
}

void pointAt(TutorialShade* shade, Node* hole, Vec2 point) {
    shade->cutOut(hole);
    shade->add(handNode::create(), {.at = point, .z = 10});
}

void pointAtPicture(TutorialShade* shade, const std::string& name, Vec2 point) {
    Sprite* hole = Sprite::create("animation/main_els/" + name);
    hole->setPosition(point);
    pointAt(shade, hole, point);
}

} // namespace

Well TSceneManage::guideChess() {
    // This board is written row by row, which is how a well on its side is numbered.
    const Well sideways(style().rows, style().columns, gameData().xialuoChess[1]);
    Well board(style().columns, style().rows);
    // Swapping column and row sets the board upright again. With ten columns, the value at index
    // 23 is read as column 2, row 3 of the sideways well and ends up in column 3, row 2.
    for (const Cell cell : sideways.filledCells())
        board.set({cell.row, cell.col}, sideways.at(cell));
    return board;
}

void TSceneManage::guideTip(GuideTip tip) {
    const float x = visibleCenter().x - kTitleShift + (tip == GuideTip::Opening ? kOpeningTipShift : 0);
    showGuideTip(mChessClip, tip, kz::posChange({x, kTitleY}), {.hold = 1});
}

void TSceneManage::GameGuide() {
    mGuideWaiting = true;
    TutorialShade* shade = TutorialShade::open();
    // The increment leaves `guidenumber` one past the lesson on the screen, which is what
    // `answerGuide` compares with. While `kTurn` (3) is shown, it is 4.
    teach(shade, guidenumber++);
    shade->addSkipButton(kSkipPlace, guarded(this, [this] { endGuide(); }));
}

void TSceneManage::teach(TutorialShade* shade, int lesson) {
    // Up to the drop, the lessons are about the falling piece, so it stays visible through the
    // shade along with whatever is pointed at.
    if (lesson <= kDrop)
        shade->cutOut(createHole(mPiece));
    switch (lesson) {
    case kShowPlace:
        pointAt(shade, createHole(kLandingPlace), chessPos(kPointedCell));
        return explain(shade, {"xialuoguider1", "xialuoguider2"}, true);
    case kTurn:
        pointAtPicture(shade, "n_xuanzhuan.png", pages::screenPoint(0.6f, kButtonRow));
        return explain(shade, {"xialuoguider3", "xialuoguider4"});
    case kMoveRight:
        pointAtPicture(shade, "n_you.png", pages::screenPoint(0.36f, kButtonRow));
        return explain(shade, {"xialuoguider5", "xialuoguider6"});
    case kDrop:
        pointAtPicture(shade, "n_sujiang.png", pages::screenPoint(0.84f, kButtonRow));
        return explain(shade, {"xialuoguider7"});
    case kShowNext:
        // The place is given for the design size, so it is shifted by the distance between the two
        // centres when the visible area differs.
        pointAtPicture(shade, "pic2.png", kNextBoxPlace + visibleCenter() - kz::kDesignSize.center());
        return explain(shade, {"xialuoguider8", "xialuoguider9"}, true);
    default:
        return explain(shade, {});
    }
}

// A true result lets the button's move go through although `takesMoves` refuses every move during
// the tutorial. The waiting flag rejects taps in the pause between two lessons, when no page is
// open.
bool TSceneManage::answerGuide(Lesson lesson) {
    if (!mGuideWaiting || guidenumber != lesson + 1)
        return false;
    mGuideWaiting = false;
    runningScene()->removeChild(TutorialShade::kName);
    // A drop ends the tutorial at once, so play is released before `hardDrop` holds it again for
    // its own motion.
    if (lesson >= kDrop)
        endGuide();
    else
        run(after(kNextLessonDelay, [this] { GameGuide(); }));
    return true;
}

// Reached from the skip button as well as from the last lesson. It lifts the hold that `onFall`
// placed before the first page.
void TSceneManage::endGuide() {
    mGuideWaiting = false;
    releasePlay();
    gameData().tetrisModelData.guideDone = true;
    closeTutorial();
}
