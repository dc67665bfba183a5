/*
 * The packet's state lies in two things, the seconds left and whether the clock is visible: it
 * counts down while seconds remain, and is ready once they are 0 and the clock is hidden. The
 * seconds are a reference to the mode's own value, so each tick changes that directly. After a
 * claim, `stopBeckoning`, `rewind` and `showClock(true)` each do a separate part of starting the
 * next wait.
 */
#include "game/modes/common/RedPacketButton.h"

#include "game/modes/common/RedPacketWaits.h"
#include "game/pages/PageParts.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kHandName = "hbhand";
constexpr Vec2 kClockOffset{0, -45};

Menu* createMenu(std::function<void()> pressed) {
    const char* picture = pages::inLanguage("animation/Start/image5_Z.png", "animation/Start/image5.png");
    Menu* menu = kzMenu::createWithImage2(
        picture, [pressed = std::move(pressed)](MenuItem*) { pressed(); }, true);
    // So that it turns about the packet.
    menu->setAnchor({0, 0});
    return menu;
}

} // namespace

RedPacketButton::RedPacketButton(Node* manager, Style style, int& seconds, std::function<void()> pressed)
    : mManager(manager), mStyle(std::move(style)), mSeconds(seconds), mMenu(createMenu(std::move(pressed))),
      mClock(kzTTFLabel::createWithString(kz::clockText(seconds), 20)),
      mTip(kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("hongbaotip"), mStyle.tipSize)) {
    manager->add(mMenu, {.at = mStyle.place, .z = kZ, .name = "hongbaomenu"});
    manager->add(mClock, {.at = mStyle.place + kClockOffset, .z = kZ, .name = mStyle.clockName})
        ->setColor(mStyle.clockColor);
    manager->add(mTip, {.at = mStyle.tipPlace, .z = kZ})->setColor(kYellow);
    mTip->setVisible(false);
    // A clock that was saved at 0 makes the packet beckon at once, without the shake.
    if (mSeconds == 0)
        beckon();
}

void RedPacketButton::tick() {
    if (mSeconds > 0) {
        mClock->setText(kz::clockText(--mSeconds));
    } else if (mClock->isVisible()) {
        // The clock still visible at 0 marks the first tick after the countdown; `beckon` hides
        // it, so this happens once. The shake is kept to packets with a hand, since the others
        // sway with the same menu.
        if (mStyle.handOffset)
            shake();
        beckon();
    }
}

void RedPacketButton::beckon() const {
    showClock(false);
    // Prepares the hidden clock for its next showing. With no claims yet this is 300 s, the same
    // that `rewind` sets once the claim has been counted.
    mClock->setText(kz::clockText(waitAfterNextClaim(gameData().hongbaoNum)));
    if (mStyle.handOffset)
        mManager->add(handNode::create(),
                      {.at = mClock->position() + *mStyle.handOffset, .z = mStyle.handZ, .name = kHandName});
    else
        mMenu->run(forever(sequence(rotateTo(0.5f, -2), rotateTo(0.5f, 2))));
}

void RedPacketButton::stopBeckoning() const {
    mManager->removeChild(kHandName);
    mMenu->stopAllActions();
    mMenu->setRotation(0);
}

void RedPacketButton::shake() const {
    constexpr float kStepSeconds = 0.05f, kStepDegrees = 5;
    std::vector<Action> swings;
    // Swings of 20, 15, 10 and 5 degrees to either side, each quicker than the last; with the
    // return to 0 they take 1.05 s.
    for (const float size : {4.0f, 3.0f, 2.0f, 1.0f})
        swings.push_back(sequence(rotateTo(kStepSeconds * size, kStepDegrees * size),
                                  rotateTo(kStepSeconds * size, -kStepDegrees * size)));
    mMenu->run(sequence(sequence(std::move(swings)), rotateTo(kStepSeconds, 0)));
}

void RedPacketButton::showTip() const {
    // Otherwise the `hide` of an earlier tip would cut this one short.
    mTip->stopAllActions();
    mTip->setVisible(true);
    mTip->run(sequence(delay(2), hide()));
}

void RedPacketButton::rewind() {
    mSeconds = waitAfterClaims(gameData().hongbaoNum);
    gameData().dataSave();
}
