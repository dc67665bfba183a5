// The first game, in which the player is shown a few drops.

#include "game/modes/drag/SquareManage.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

// Until the next shade opens, `onTouchBegan()` refuses every piece, as a guided drop needs a
// shade.
constexpr float kNextLessonDelay = 1;
constexpr Vec2 kHandAboveSlot{0, 20};

} // namespace

void SquareManage::guideChess() {
    // Replaces the rules' board only; `setUp()` draws the blocks from it afterwards.
    mBoard = SquareBoard::fromList(kz::getDataFromReset(mStyle.tutorialBoard)[1]);
}

void SquareManage::GameGuide() {
    const auto [slot, piece, target] = lesson();
    // This piece and the one made for the slot below are given to the shade to mark start and
    // goal; neither joins the tray or the board.
    BoxNode* landed = createPiece(piece);
    landed->setPosition(positionByPos(target));

    TutorialShade* shade = TutorialShade::open();
    shade->cutOut(placeInSlot(slot, createPiece(piece)));
    shade->cutOut(landed);
    shade->addDraggingHand(slotPoint(slot) + kHandAboveSlot, landed->position());
    shade->addGuide({"liujiaoguider1", "liujiaoguider2"}, {visibleCenter().x, visibleSize().height * 0.6f});
}

std::optional<TrayManage::GuidedDrop> SquareManage::guidedDrop() const {
    // `lesson()` reads through `mLesson`, so it may be called only within the tutorial.
    return isInTutorial() ? std::optional(GuidedDrop{lesson().slot, lesson().target}) : std::nullopt;
}

void SquareManage::finishLesson() {
    // With three lessons the index goes 0, 1, 2, and at 3 the tutorial ends, so `lesson()` is
    // never asked for one past the last. The last drop is then played out as a normal move, which
    // can be saved.
    if (++*mLesson < mStyle.lessons.size())
        run(after(kNextLessonDelay, [this] { GameGuide(); }));
    else
        endGuide();
}

void SquareManage::endGuide() {
    guideTip(GuideTip::Closing);
    mLesson.reset();
    gameData().isGuiding = false;
    gameData().oneZeroData.guideDone = true;
    gameData().dataSave();
}
