// The first game: two pops, the gift, a red packet with its rain, and each prop in turn.

#include "game/modes/tapgroup/StartManage.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

using Step = StartManage::Step;
using stars::Prop;

/// The guide's texts, by their numbers in its layout.
constexpr int kGiftText = 1, kPairText = 2, kRowText = 3, kRedPacketText = 8, kRainText = 9;
// Indexed by indexOf(prop), so the order must follow the props and not the texts: index 0 shows
// text 4, index 1 text 7.
constexpr std::array kPropTexts{4, 7, 5, 6};

constexpr const char* kShadeName = "secondlay";
constexpr const char* kPropPageName = "guideproplayer";
constexpr const char* kHandName = "hand";
constexpr float kBetweenSteps = 0.6f;

/// The prop that a step teaches.
Prop propOf(Step step) {
    // Relies on the steps from Bomb to Lightning standing in the order of kProps: Bomb gives entry
    // 0 and the step after it entry 1. Other steps teach no prop.
    const bool teaches = step >= Step::Bomb && step <= Step::Lightning;
    return teaches ? stars::kProps[static_cast<int>(step) - static_cast<int>(Step::Bomb)] : Prop::None;
}

Node* textOf(const Node* page, int text) {
    return page->find(kzTTFLabel::getNameByInt("zi/zi_%d", text));
}

/// Makes a page swallow every touch, and call `action` at the first.
void onFirstTouch(Node* page, std::function<void()> action) {
    // The listener stays until the page goes, so the action has to take the page away.
    page->listen(TouchListener{.began = [action = std::move(action)](const Touch&) {
        action();
        return true;
    }});
}

} // namespace

// Decides whether a touch may go through during the tutorial. From the Bomb step on, the taught
// prop must be chosen first, and after that touches beside the prop buttons are let through for
// its use.
bool StartManage::guideAdmits(Vec2 point) {
    if (tutorialStep < Step::Bomb)
        return guideAdmitsPop(point);
    const Prop touched = propTouch(point);
    if (touched == Prop::None)
        return propMode != Prop::None;
    // Refuses the wrong prop, and also a second press on a button while a prop is already in use.
    if (touched != propOf(tutorialStep) || propMode != Prop::None)
        return false;

    // The right button was pressed, so this undoes what setGuideProp() put up, including the
    // button's raised layer.
    removeChild(kPropPageName);
    removeChild(kHandName);
    propButton(touched)->setZOrder(kPropZ);
    if (touched != Prop::Reset) {
        add(kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("dianjitip5"), 28),
            {.at = Vec2(visibleCenter().x, boardBottom + 668), .z = 20, .name = "tipfont"});
    }
    return true;
}

// Lets a pop through only in the Pair and Row steps, and only on a cell of the group shown. Any
// cell of that group will do, not just the one under the hand.
bool StartManage::guideAdmitsPop(Vec2 point) {
    if (!isOnBoard(point) || (tutorialStep != Step::Pair && tutorialStep != Step::Row))
        return false;
    if (std::ranges::count(tutorialStep == Step::Pair ? stars::tutorialPair() : stars::tutorialRow(),
                           positionTopos(point)) == 0)
        return false;
    closeBoardGuide();
    // The packet waits for its own step.
    if (tutorialStep == Step::Row)
        mRedPacket->menu()->setEnabled(false);
    // openBoardGuide() had freed the board for this one touch. Making it busy again keeps further
    // touches out until the next page opens.
    setBusy(true);
    return true;
}

// Chooses the next page by the step just done. setGuide1() and setGuide2() move the step on
// themselves, but setGuideProp() only shows the page for the step already reached. A step past the
// last prop ends the tutorial.
void StartManage::advanceGuide() {
    if (tutorialStep == Step::Pair)
        run(after(0.5f, [this] { setGuide1(); }));
    else if (tutorialStep == Step::Row)
        run(after(kBetweenSteps, [this] { setGuide2(); }));
    else if (propOf(tutorialStep) != Prop::None)
        run(after(kBetweenSteps, [this] { setGuideProp(propOf(tutorialStep)); }));
    else
        endGuide();
}

// Builds a page that shows one text and a skip button. It isn't attached to anything yet, so the
// caller chooses its parent, layer and name.
Node* StartManage::createGuidePage(int text, int dimming) {
    Node* page = ColorLayer::create(kBlack.withAlpha(dimming));
    const Node* guide = page->add(Layout::create("animation/guider.csb"), {.z = 3, .name = "csb"});
    // It usually stands above its words, where it would hide the top rows here.
    guide->child("mascot")->setPosition({130, 330});
    for (const Ref<Node>& each : guide->child("zi")->children())
        each->setVisible(each.get() == textOf(page, text));
    // Each text holds both languages, and the one not in use is hidden: the second language hides
    // Text_2 and keeps Text_1.
    textOf(page, text)
        ->child(gameData().language == GameData::kSecondLanguage ? "Text_2" : "Text_1")
        ->setVisible(false);

    const auto skip = [this, page](MenuItem*) {
        page->removeFromParent();
        ignoreGuide();
        kz::clickUMCount(kz::Click::SkipTutorial);
    };
    page->add(kzMenu::createWithImage2("animation/Mainpage/ignore_Z.png", guarded(this, skip), true),
              {.at = Vec2(460, 200), .name = "skip"});
    return page;
}

// Opens a page about the board. The shade lies in this screen, with the gauge, mascot and level
// badge lifted above it, while the page itself goes into the running scene without dimming, or the
// screen would be darkened twice.
Node* StartManage::openBoardGuide(int text, Vec2 hand, const std::vector<Cell>& group) {
    setBusy(false);
    add(ColorLayer::create(kBlack.withAlpha(kz::kPageDimming)), {.z = kShadeZ, .name = kShadeName})
        ->add(Sprite::create("animation/Start/frame.png"), {.at = kz::posChange({102, 1033})});
    mGauge->setZOrder(kLiftedZ, kLiftedZ + 1);
    mMascot->setZOrder(kLiftedZ);
    child("levelnode")->setZOrder(kLiftedZ + 2);

    Node* page = runningScene()->add(createGuidePage(text, 0), {.z = kz::kPageZ, .tag = kz::kPageTag});
    // The blocks to pop are drawn again on the page, above the shade, so that they stand out. An
    // empty group draws none.
    for (const Cell cell : group)
        page->add(Sprite::create(blockPicture(colourMap.at(cell) - 1)), {.at = posToposition(cell), .z = 2})
            ->setScale(boxscale);
    page->add(handNode::create(), {.at = hand, .z = 4, .name = kHandName});
    mBoardGuide = page;
    return page;
}

// Undoes openBoardGuide(): whatever is lifted there must be put back on its own layer here.
void StartManage::closeBoardGuide() {
    if (mBoardGuide)
        mBoardGuide->removeFromParent();
    removeChild(kShadeName);
    mGauge->setZOrder(GiftGauge::kZ, GiftGauge::kZ);
    mMascot->setZOrder(Mascot::kZ);
    child("levelnode")->setZOrder(kLevelBadgeZ);
}

// Lifts a button above the shade. The press that follows puts it back, in guideAdmits() for a prop
// and in hongbaoPage() for the packet.
void StartManage::pointAtButton(Node* button) {
    button->setZOrder(kLiftedZ);
    add(handNode::create(), {.at = button->position(), .z = kLiftedZ + 1, .name = kHandName})->setRotation(-20);
}

void StartManage::startGuide() {
    tutorialStep = Step::Pair;
    openBoardGuide(kPairText, posToposition(stars::tutorialPair().back()), stars::tutorialPair());
}

void StartManage::setGuide1() {
    tutorialStep = Step::Row;
    openBoardGuide(kRowText, posToposition(stars::tutorialRow()[2]), stars::tutorialRow());
}

// Shows the gauge and highlights no blocks. A touch anywhere on the page leads on, as
// guideAdmitsPop() lets no pop through in this step.
void StartManage::setGuide2() {
    tutorialStep = Step::Gift;
    onFirstTouch(openBoardGuide(kGiftText, kz::posChange({182, 1008}), {}), guarded(this, [this] { setGuide3(); }));
}

void StartManage::setGuide3() {
    tutorialStep = Step::RedPacket;
    closeBoardGuide();
    add(createGuidePage(kRedPacketText, kz::kPageDimming), {.z = kShadeZ, .name = "guide3layer"});
    // Ends the lock that guideAdmitsPop() placed during the Row step. Without it the pointed-out
    // button would not react.
    mRedPacket->menu()->setEnabled(true);
    pointAtButton(mRedPacket->menu());
}

// Runs from grant(), once the tutorial's packet has given its rain. The page goes first, so that
// the meteors are seen.
void StartManage::setGuide4() {
    Node* page =
        runningScene()->add(createGuidePage(kRainText, kz::kPageDimming), {.z = kz::kPageZ, .tag = kz::kPageTag});
    onFirstTouch(page, guarded(this, [this, page] {
                     page->removeFromParent();
                     startRain();
                 }));
}

// Frees the board, since guideAdmits() now does the filtering, and points at the one button it
// will accept.
void StartManage::setGuideProp(Prop prop) {
    setBusy(false);
    const int text = kPropTexts[stars::indexOf(prop)];
    const Node* page = add(createGuidePage(text, kz::kPageDimming), {.z = kShadeZ, .name = kPropPageName});
    textOf(page, text)->run(forever(sequence(scaleTo(0.6f, 1.02f), scaleTo(0.6f, 0.98f))));
    pointAtButton(propButton(prop));
}

// Shows the closing title for a second, then pops all remaining blocks. The cells are listed only
// after that second, and the restart waits for the last pop and half a second more.
void StartManage::endGuide() {
    LevelUpMotion();
    run(after(1, [this] {
        run(after(smallPeopleCollect(colourMap.filledCellsDownward()) + 0.5f, [this] { ignoreGuide(); }));
    }));
}

// Ends the tutorial for good, whether it was finished or skipped. The finished mark is saved
// before the restart, so that the restarted game can find it.
void StartManage::ignoreGuide() {
    GameData& data = gameData();
    tutorialOn = data.isGuiding = false;
    data.startData.guideDone = true;
    data.dataSave();
    appLinks().restartGame();
}
