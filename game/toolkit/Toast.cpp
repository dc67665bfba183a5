/*
 * Builds a toast as a hidden node and plays it once. makeText adds it below the middle of the
 * screen with its text and hold time set; show() makes it visible and runs the one sequence that
 * ends in its removal.
 */
#include "game/toolkit/Toast.h"

#include "engine/Engine.h"
#include "game/toolkit/Labels.h"

using namespace engine;

namespace {

constexpr int kToastZ = 1000;
constexpr float kRise = 70;
constexpr float kFontSize = 28;
constexpr Size kPadding{20, 20};
constexpr float kShortHold = 1.5f;
constexpr float kLongHold = 2.5f;

} // namespace

Toast* Toast::makeText(Node* scene, const std::string& key, int duration) {
    return scene->add(make<Toast>(key, duration), {.at = visibleCenter() - Vec2{0, kRise}, .z = kToastZ});
}

Toast* Toast::makeText(const std::string& key, int duration) {
    return makeText(runningScene(), key, duration);
}

bool Toast::initWithText(const std::string& key, int duration) {
    // Any duration but kLong, such as 7, gets the short hold.
    mHoldSeconds = duration == kLong ? kLongHold : kShortHold;
    Label* label = kzTTFLabel::createWithString(kzTTFLabel::getStringByKey(key), kFontSize, "arial");
    Sprite* background = add(Sprite::createSliced("animation/tupian/tsk.png"));
    background->setSize(label->size() + kPadding);
    background->add(label, {.at = background->size().center()});
    // show() fades the toast itself, so opacity has to pass through both levels to reach the
    // label.
    background->setCascadesOpacity(true);
    setCascadesOpacity(true);
    setVisible(false);
    return true;
}

void Toast::show() {
    setVisible(true);
    // A short toast lasts 0.3 + 1.5 + 0.5 = 2.3 s, a long one 3.3 s.
    run(sequence(moveTo(0.3f, visibleCenter()).eased(easeIn()), delay(mHoldSeconds), fadeOut(0.5f), removeSelf()));
}
