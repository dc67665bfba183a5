// The first hexagon game, in which the player is shown three drops.

#include "game/modes/drag/AngleManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

struct Lesson {
    int type;
    Cell target;
    /// Where the guide speaks from, as a share of the screen's height.
    float guideHeight;
};

constexpr std::array<Lesson, 3> kLessons{{{6, {1, 0}, 0.6f}, {2, {3, 0}, 0.6f}, {4, {8, 4}, 0.8f}}};
/// The tray closes up after each drop, so the piece is always the first.
constexpr int kLessonSlot = 0;
constexpr float kNextLessonDelay = 1;
constexpr int kSkipButtonZ = 100; ///< Above the hand, which passes over the button in the last lesson.

} // namespace

void AngleManage::guideChess() {
    mBoard = HexBoard::fromRows(kz::getDataFromReset("config/liujiao/chess.txt")[1]);
}

int AngleManage::guidePiece(int slot) {
    return kLessons[slot].type;
}

std::optional<TrayManage::GuidedDrop> AngleManage::guidedDrop() const {
    return mGuideActive ? std::optional(GuidedDrop{kLessonSlot, kLessons[mGuideStep - 1].target}) : std::nullopt;
}

void AngleManage::GameGuide() {
    const Lesson& lesson = kLessons[mGuideStep - 1];
    const Size screen = visibleSize();
    TutorialShade* shade = TutorialShade::open();
    shade->cutOut(placeInSlot(kLessonSlot, AngleNode::createNode(lesson.type)));
    for (const Cell offset : hexPieceCells(lesson.type))
        shade->add(Sprite::create(kCellPicture), {.at = posToposition(lesson.target + offset), .z = 10});
    shade->addDraggingHand(slotPoint(kLessonSlot) + Vec2(0, 40), posToposition(lesson.target));
    shade->addGuide({"liujiaoguider1", "liujiaoguider2"}, {screen.width / 2, screen.height * lesson.guideHeight});
    shade->addSkipButton({screen.width * 0.8f, screen.height * 0.4f}, guarded(this, [this] { ignoreGuide(); }),
                         kSkipButtonZ);
}

void AngleManage::finishLesson() {
    if (mGuideStep == std::ssize(kLessons))
        return endGuide();
    ++mGuideStep;
    run(after(kNextLessonDelay, [this] { GameGuide(); }));
}

void AngleManage::guideTip(GuideTip kind) {
    showGuideTip(this, kind, visibleCenter() + Vec2(kind == GuideTip::Opening ? kOpeningTipShift : 0, 0));
}

void AngleManage::endGuide() {
    guideTip(GuideTip::Closing);
    mGuideActive = false;
    run(after(1, [] { gameData().isGuiding = false; }));
    gameData().angleData.guideDone = true;
    gameData().dataSave();
    enableProps(true);
}

void AngleManage::ignoreGuide() {
    mScore = 0;
    for (const Cell cell : mBoard.filledCells())
        removeBox(cell);
    Rotate(Deal::Normal);
    endGuide();
}
