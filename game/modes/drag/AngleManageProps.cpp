// The two props beside the hexagon board: a new tray, and the lightning.

#include "game/modes/common/Lightning.h"
#include "game/modes/common/PrizeFlight.h"
#include "game/modes/drag/AngleManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

using Prop = AngleManage::Prop;

// The order must follow the enum values: the buttons are added in this order and each appends its
// price tag, which is later looked up by indexOf.
constexpr std::array kProps{Prop::NewTray, Prop::Lightning};
/// The prices.
constexpr std::array diamondnum{10, 50};
constexpr const char* kGlowName = "node";
constexpr int kShadeZ = 12, kLiftedZ = 100;

constexpr int indexOf(Prop prop) {
    return static_cast<int>(prop);
}

/// They are the last two of the four props that the player collects.
constexpr int collectedAs(Prop prop) {
    // The new tray is 3 and the lightning 4, the same numbers that the red packet uses for its
    // prop prizes.
    return indexOf(prop) + 3;
}

int& stockOf(Prop prop) {
    return gameData().stockOf(collectedAs(prop));
}

// One in stock is enough, whatever the diamonds. With none in stock, 49 diamonds do not pay for a
// lightning and 50 do.
bool canPayFor(Prop prop) {
    return stockOf(prop) >= 1 || gameData().diamondNum >= diamondnum[indexOf(prop)];
}

} // namespace

void AngleManage::initProps() {
    initRewards();
    for (const Prop prop : kProps)
        addPropButton(prop);
    // The glow stands where the lightning button is, so the buttons have to exist first, and
    // showLightningArmed needs both of them.
    add(createLightningGlow(), {.at = propButton(Prop::Lightning)->position(), .z = 1, .name = kGlowName});
    showLightningArmed(false);
    enableProps(!mGuideActive);
}

void AngleManage::addPropButton(Prop prop) {
    constexpr float kMargin = 50;
    const int number = indexOf(prop) + 1;
    // The height is measured in a design-sized area centred on the screen: on a screen 200 taller
    // than the design, the button stands at 100 + 300 = 400.
    const Vec2 place{prop == Prop::NewTray ? kMargin : visibleSize().width - kMargin,
                     (visibleSize().height - kz::kDesignSize.height) / 2 + 300};
    add(Sprite::create("animation/Start/frame4.png"), {.at = place});
    add(kzMenu::createWithImage2(
            propIcon(collectedAs(prop)), [this, prop](MenuItem*) { onPropPressed(prop); }, true),
        {.at = place, .z = 1, .name = kzTTFLabel::getNameByInt("prop%d", number)});
    mPropTags.emplace_back(this, number, place, diamondnum[indexOf(prop)]);
    propNumShow(prop);
}

Menu* AngleManage::propButton(Prop prop) const {
    return child<Menu>(kzTTFLabel::getNameByInt("prop%d", indexOf(prop) + 1));
}

void AngleManage::enableProps(bool enabled) const {
    for (const Prop prop : kProps)
        propButton(prop)->setEnabled(enabled);
}

void AngleManage::onPropPressed(Prop prop) {
    // Nothing happens while a piece is held or while isGuiding is set, which the gift page does
    // too. A locked tray refuses a new tray, but the lightning can still be armed or disarmed.
    if (isHoldingPiece() || gameData().isGuiding || (prop == Prop::NewTray && mTouchState == _TOUCH_STATE::Locked))
        return;
    if (prop == Prop::Lightning && mLightningArmed)
        showLightningArmed(mLightningArmed = false);
    else if (canPayFor(prop))
        propMotion(prop);
    else
        offerDiamonds();
}

// The lightning is only armed here and is paid for when it strikes, so disarming it costs nothing.
// A new tray is paid for at once.
void AngleManage::propMotion(Prop prop) {
    if (prop == Prop::Lightning) {
        kz::consumeUMCount(kz::Purchase::HexagonMeteor);
        showLightningArmed(mLightningArmed = true);
        return;
    }
    kz::consumeUMCount(kz::Purchase::HexagonRefresh);
    kzMusic::playEffect("video/qiehuan.mp3");
    whirlInPlaceOf(propButton(prop), 10);
    // Rotate saves the game once the tray is replaced, so the payment has to be made before it.
    charge(prop);
    Rotate(Deal::Revive);
}

void AngleManage::showLightningArmed(bool armed) const {
    // An armed button turns transparent but stays enabled, because pressing it again disarms the
    // lightning.
    propButton(Prop::Lightning)->setOpacity(armed ? 0 : kOpaque);
    child(kGlowName)->setVisible(armed);
}

// Strikes every cell that has the colour of the given one. The price and the points are settled at
// once, the blocks burst one by one along the chain, and the game stays busy until the shade is
// gone.
void AngleManage::useProp2(Cell cell) {
    if (gameData().isGuiding)
        return;
    mLightningArmed = false;
    // The diamonds may have gone on a new tray since it was armed.
    if (!canPayFor(Prop::Lightning)) {
        showLightningArmed(false);
        return;
    }
    charge(Prop::Lightning);
    mState = _GAME_STATE::Busy;

    const std::vector<Cell> targets = mBoard.cellsOfColour(hexColourOf(mBoard.at(cell)));
    const int points = kPointsPerCell * static_cast<int>(targets.size());
    mScore += points;
    scoreMotion(points, cell);
    // Above the shade at 12, the targets stay bright while the rest of the board is dimmed; the
    // lightning runs one layer higher still.
    for (const Cell target : targets)
        blockAt(target)->setZOrder(kLiftedZ);

    const Lightning lightning{.parent = this,
                              .z = kLiftedZ + 1,
                              .centerOf = [this](Cell target) { return posToposition(target); },
                              .destroy = [this](Cell target) { burstBox(target); }};
    // The save waits for the end of the chain, when the struck blocks have left the board.
    const auto finish = [this] {
        gameData().dataSave();
        endBusyState();
        showLightningArmed(false);
    };
    Node* shade = add(ColorLayer::create(kBlack.withAlpha(kz::kPageDimming)), kShadeZ);
    shade->swallowTouches();
    rumbleWhileShown(this, shade);
    shade->run(sequence(lightning.chain(targets, cell), removeSelf(), call(finish)));
}

void AngleManage::endBusyState() {
    if (mState == _GAME_STATE::Busy)
        mState = _GAME_STATE::Running;
}

// Stock goes before diamonds: from a stock of 2 one is taken and the diamonds stay. With no stock,
// a lightning turns 60 diamonds into 10. Callers check canPayFor first, as nothing here keeps the
// diamonds from going below zero.
void AngleManage::charge(Prop prop) const {
    if (stockOf(prop) >= 1)
        --stockOf(prop);
    else
        gameData().diamondNum -= diamondnum[indexOf(prop)];
    propNumShow(prop);
}

void AngleManage::propNumShow(Prop prop) const {
    mPropTags[indexOf(prop)].show(stockOf(prop));
}
