// The first fill-up game: the player pops one pair, and is shown the ring and the clock.

#include "game/modes/common/TutorialShade.h"
#include "game/modes/tapgroup/FillUpArt.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;
using namespace fillup;

namespace {

constexpr const char* kShadeName = "guidebacklayer";
constexpr const char* kLayerName = "guidelayer";
constexpr const char* kHandName = "hand";
constexpr int kScreenShadeZ = 9, kPlainShadeZ = 11, kGuideZ = 20, kBoardShadeZ = 99;
constexpr int kTexts = 6;
constexpr float kTitleDrop = 150, kTitleRise = 200;
constexpr float kRingStepLift = 100;
constexpr float kReadingPause = 0.5f;

Node* createShade() {
    return ColorLayer::create(kBlack.withAlpha(kz::kPageDimming));
}

/// What stays bright in the second lesson: the clock's band and the ring.
Node* createSpotlights() {
    // The circle is a polygon of 48 corners, 7.5 degrees apart. Both shapes serve only as a
    // stencil, so their colour is never seen.
    constexpr int kCorners = 48;
    constexpr float kRadius = 94;
    DrawNode* holes = DrawNode::createRect(Rect::between(kz::posChange({20, 800}), kz::posChange({635, 915})));
    std::vector<Vec2> circle;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = radians(360) * static_cast<float>(corner) / kCorners;
        circle.push_back(ringCenter() + Vec2{std::cos(angle), std::sin(angle)} * kRadius);
    }
    holes->fillPolygon(std::move(circle), kWhite);
    return holes;
}

} // namespace

// Serves both ends of the tutorial, told apart by the step: from `kRingStep` on it is the closing
// title.
void FillUpManage::guideTitle() {
    const bool isClosing = guideStep >= kRingStep;
    showGuideTip(this, isClosing ? GuideTip::Closing : GuideTip::Opening,
                 visibleCenter() + Vec2{isClosing ? 0 : kOpeningTipShift, -kTitleDrop}, {.rise = kTitleRise}, kGuideZ);
}

void FillUpManage::startGuide() {
    add(createShade(), {.z = kPlainShadeZ, .name = kShadeName});
    guideStep = kOpeningStep;
    addGuideLayer();
}

// Moves on by one lesson. Reaching `kClosingStep` ends the tutorial, and a call after that builds
// nothing. Otherwise the board stays busy for half a second, so that a quick tap cannot skip the
// new text. The line about going on is hidden in the pair step, where only the pair itself will
// do.
void FillUpManage::setGuide1() {
    if (++guideStep == kClosingStep)
        endGuide();
    if (guideStep >= kClosingStep)
        return;
    run(after(kReadingPause, [this] { setBusy(false); }));
    addGuideShades();
    addGuideLayer()->child("text_jixu")->setVisible(guideStep != kPairStep);
}

void FillUpManage::addGuideShades() {
    Node* boardShade = boardClip->add(createShade(), {.z = kBoardShadeZ, .name = kShadeName});
    // The shade covers the real pair, so copies of its blocks are drawn on top of the shade, at
    // the same places, to look lit.
    if (guideStep == kPairStep) {
        for (const Cell cell : kTutorialPair)
            boardShade->add(createBlock(kTutorialColour), {.at = posToposition(cell)});
        add(handNode::create(), {.at = posToposition(kTutorialPair.back()), .z = kGuideZ, .name = kHandName});
        return;
    }
    // The clip keeps what lies outside the stencil, so the shade has holes where the spotlights
    // are.
    add(ClipNode::create(createSpotlights(), ClipNode::Keep::Outside), {.z = kScreenShadeZ, .name = kShadeName})
        ->add(createShade());
    child(kPlateName)->setZOrder(kScreenShadeZ + 1);
}

Node* FillUpManage::addGuideLayer() {
    Node* guide =
        add(Layer::create(), {.z = kGuideZ, .name = kLayerName})->add(Layout::create("animation/guider_fillup.csb"));
    setGuideText(guide);
    kz::FW(guide, "tiaoguo", [this] { ignoreGuide(); });
    return guide;
}

void FillUpManage::setGuideText(Node* guide) {
    mClockStarted = false;
    // The texts are numbered like the steps, so exactly the one whose number equals `guideStep`
    // shows.
    for (int text = 1; text <= kTexts; ++text)
        guide->find(kzTTFLabel::getNameByInt("zi/Text_%d", text))->setVisible(text == guideStep);
    if (guideStep == kRingStep)
        guide->setPosition(guide->position() + Vec2{0, kRingStepLift});
}

// In the pair step, taps off the pair are ignored; in the others, any tap goes on. The board is
// busy from here until `setGuide1` frees it, and after the pop it waits a second before the next
// lesson.
void FillUpManage::tapInGuide(Cell cell) {
    const bool popsPair = guideStep == kPairStep;
    if (popsPair && !isInTutorialPair(cell))
        return;
    if (popsPair)
        boxEliminate(boxGet(cell), 1);
    // The hand exists only in the pair step, so removing a missing name must do no harm.
    for (const char* name : {kShadeName, kLayerName, kHandName})
        removeChild(name);
    // The board's shade has the same name but hangs under `boardClip`, so the loop above does not
    // reach it.
    boardClip->removeChild(kShadeName);
    setBusy(true);
    run(after(popsPair ? 1 : 0, [this] { setGuide1(); }));
}

void FillUpManage::endGuide() {
    guideTitle();
    run(after(kGuideTitleSeconds, [this] { leaveGuide(); }));
}

void FillUpManage::ignoreGuide() {
    removeChild(kShadeName);
    kz::clickUMCount(kz::Click::SkipTutorial);
    isGuide = false;
    guideStep = 0;
    leaveGuide();
}

// Finishing and skipping both end here. The flags are saved before the restart, so that the new
// game finds the tutorial done.
void FillUpManage::leaveGuide() {
    GameData& data = gameData();
    data.isGuiding = false;
    data.fillGuideDone = true;
    data.dataSave();
    appLinks().restartGame();
}
