// The prop bar: choosing a prop, aiming it and paying for it.

#include "game/modes/common/Lightning.h"
#include "game/modes/common/PrizeFlight.h"
#include "game/modes/tapgroup/StartManage.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using stars::indexOf;
using stars::numberOf;

namespace {

constexpr const char* kOverlayName = "node";
// With the index from 0 to 3, the icons stand at x 320, 405, 490 and 575.
constexpr float kBarLeft = 320, kBarPitch = 85;
/// How far from an icon's middle a touch still finds it, across and up.
constexpr float kTouchReach = 25;

} // namespace

void StartManage::initProps() {
    propBarY = static_cast<int>(kz::posChange({0, 904}).y);
    initRewards();
    for (const Prop prop : stars::kProps)
        addPropButton(prop);
    // The tutorial's props are free, so it has neither tags nor a timer to refresh them.
    if (!tutorialOn) {
        propNumUpdate();
        schedule("propNumUpdate", 1, [this](float) { propNumUpdate(); });
    }
}

void StartManage::addPropButton(Prop prop) {
    const Vec2 place{kBarLeft + kBarPitch * static_cast<float>(indexOf(prop)), propBarY};
    add(getProp(prop), {.at = place, .z = kPropZ, .name = kzTTFLabel::getNameByInt("prop%d", numberOf(prop))})
        ->setScale(1.2f);
    setHighlighted(prop, false);
    if (!tutorialOn)
        mPropTags.emplace_back(this, numberOf(prop), place, stars::priceOf(prop));
}

// Each icon but the reset's carries an overlay under one shared name, which setHighlighted shows
// or hides. A new prop needs one too, or must be left out there.
Node* StartManage::getProp(Prop prop) {
    Node* icon = Sprite::create(propIcon(numberOf(prop)));
    const Vec2 middle = icon->size().center();
    if (prop == Prop::Bomb) {
        Node* fuse = createFlicker("animation/tupian/prop1_%02d.png", "prop1-%02d", 3);
        icon->add(fuse, {.at = Vec2(65, 50), .z = 1, .name = kOverlayName})->setScale(0.6f);
    } else if (prop == Prop::Paint) {
        icon->setScale(0.95f);
        icon->add(Sprite::create("animation/tupian/prop02-01.png"), {.at = middle, .z = -1, .name = kOverlayName})
            ->run(forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1.05f))));
    } else if (prop == Prop::Lightning) {
        icon->add(createLightningGlow(), {.at = middle, .z = 1, .name = kOverlayName});
    }
    return icon;
}

Node* StartManage::propButton(Prop prop) const {
    return child(kzTTFLabel::getNameByInt("prop%d", numberOf(prop)));
}

StartManage::Prop StartManage::propTouch(Vec2 point) const {
    const auto found = std::ranges::find_if(stars::kProps, [&](Prop prop) {
        return Rect::around(propButton(prop)->position(), Size(kTouchReach, kTouchReach) * 2).contains(point);
    });
    return found == stars::kProps.end() ? Prop::None : *found;
}

// The reset needs no target and goes off at once. The others are only chosen: touching the bomb
// twice chooses it and drops it again, and touching the paint after the bomb switches over.
void StartManage::propMotion(Prop prop) {
    if (prop == Prop::Reset) {
        propProcess(prop, {});
        endTip();
        return;
    }
    setHighlighted(propMode, false);
    propMode = prop == propMode ? Prop::None : prop;
    setHighlighted(propMode, true);
    if (propMode == Prop::None)
        beganTip();
    else
        endTip();
}

void StartManage::setHighlighted(Prop prop, bool highlighted) const {
    if (prop == Prop::None || prop == Prop::Reset)
        return;
    Node* icon = propButton(prop);
    icon->child(kOverlayName)->setVisible(highlighted);
    // The lightning's icon turns transparent while chosen, leaving its glow to stand for it.
    icon->setOpacity(highlighted && prop == Prop::Lightning ? 0 : kOpaque);
    // Ends the bomb's swing and sets it upright, at whatever angle it was stopped. The paint's
    // pulse goes on, since it runs on the overlay.
    icon->stopAllActions();
    icon->setRotation(0);
    if (highlighted && prop == Prop::Bomb)
        icon->run(forever(sequence(rotateTo(0.2f, -10), rotateTo(0.2f, 10))));
}

void StartManage::aimProp(Cell cell) {
    if (tutorialOn) {
        removeChild("tipfont");
        ++tutorialStep;
    }
    if (propProcess(propMode, cell))
        endTip();
    // The choice is dropped even after a refusal, so the next tap on the board is an ordinary one.
    propMode = Prop::None;
}

// Checks come before any payment or effect, so a refusal leaves the stock and the board as they
// were.
bool StartManage::propProcess(Prop prop, Cell cell) {
    kz::consumeUMCount(static_cast<kz::Purchase>(numberOf(prop)));
    setHighlighted(propMode, false);
    // With no two blocks touching, recolour could never make a pair and would loop for ever.
    if (prop == Prop::Reset && !colourMap.hasNeighbours())
        return false;
    // Diamonds matter only when the stock is empty: lightning costs 50, so with none in stock 49
    // diamonds are refused, while one in stock needs no diamonds.
    if (!tutorialOn && getPropNum(prop) <= 0 && gameData().diamondNum < stars::priceOf(prop)) {
        propMode = Prop::None;
        offerDiamonds();
        return false;
    }
    if (prop == Prop::Paint) {
        // It is paid for when its colour has been chosen.
        useProp4(cell);
        return true;
    }
    payFor(prop);
    setBusy(true);
    if (prop == Prop::Bomb)
        throwBomb(cell);
    else if (prop == Prop::Reset)
        shuffleColours();
    else
        useProps(cell);
    return true;
}

// Takes from the stock if it holds any, and otherwise takes the price in diamonds. It does not
// check that they suffice; propProcess has done so before.
void StartManage::payFor(Prop prop) const {
    if (tutorialOn)
        return;
    GameData& data = gameData();
    if (getPropNum(prop) <= 0) {
        data.diamondNum -= stars::priceOf(prop);
    } else {
        changePropNum(prop);
        propNumShow(prop);
        if (data.newPropId == numberOf(prop))
            data.newPropId = 0;
    }
    data.dataSave();
}

int StartManage::getPropNum(Prop prop) {
    return gameData().getLimitPropNum(indexOf(prop)) + gameData().propNum[indexOf(prop)];
}

// Expects at least one in stock, as payFor makes sure; otherwise the owned count would fall below
// zero.
void StartManage::changePropNum(Prop prop) {
    if (gameData().getLimitPropNum(indexOf(prop)) >= 1)
        gameData().changeLimitPropNum(indexOf(prop), -1);
    else
        --gameData().propNum[indexOf(prop)];
}

void StartManage::propNumShow(Prop prop) const {
    // Tags are found by the prop's index, which works because initProps adds them in the order of
    // kProps. During the tutorial the list is empty and nothing is shown.
    if (!mPropTags.empty())
        mPropTags[indexOf(prop)].show(getPropNum(prop));
}

void StartManage::propNumUpdate() const {
    for (const Prop prop : stars::kProps)
        propNumShow(prop);
}

void StartManage::addLimitProp() {
    const LimitGift& gift = gameData().limitGift;
    // A star needs the gift open, a video ready, this level in the gift's list and a lucky draw: a
    // chance of 30 wins on draws 0 to 29 of 100. Only the first chance is read, so a listed level
    // needs that list filled.
    const bool offered = gift.isOpen && zuviru::ad::ADManager::isAdReady("dj_mfzs", "video") &&
                         std::ranges::count(gift.levels, mLevel) > 0 && kz::randomBelow(100) < gift.chances.front();
    // Any cell of the board may get the star. Without an offer the key is reset, so none is left
    // over from the last board.
    limitStarKey = offered ? kz::randomBelow(GroupBoard::kSide * GroupBoard::kSide) : kNoStar;
}
