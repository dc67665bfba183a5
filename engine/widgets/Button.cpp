/*
 * Turns touches into handler calls. `begin` decides whether the button takes a touch, later phases
 * go through `follow`, and both end in `report`, which stores the touch before the handler runs so
 * that `touch()` is current. `mHeld` links this to drawing, where it picks the pressed picture or,
 * without one, a darker shade.
 */
#include "engine/widgets/Button.h"

namespace engine {

Button::Button() {
    setCascadesOpacity(true);
    listen(TouchListener{
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { follow(touch, TouchPhase::Moved); },
        .ended = [this](const Touch& touch) { follow(touch, TouchPhase::Ended); },
        .cancelled = [this](const Touch& touch) { follow(touch, TouchPhase::Cancelled); },
    });
}

bool Button::init(Size area) {
    setSize(area);
    return true;
}

void Button::onClick(std::function<void()> function) {
    onTouch([function = std::move(function)](TouchPhase phase) {
        // `follow` turns a release outside into `Cancelled`, so `Ended` means that the finger was
        // lifted on the button.
        if (phase == TouchPhase::Ended)
            function();
    });
}

bool Button::begin(const Touch& touch) {
    if (!mEnabled || !isHitBy(touch.location))
        return false;
    mHeld = true;
    report(touch, TouchPhase::Began);
    return true;
}

void Button::follow(const Touch& touch, TouchPhase phase) {
    const bool inside = isHitBy(touch.location);
    // Sliding off drops the held look and sliding back restores it; an end or a cancel clears it
    // wherever the finger is.
    mHeld = phase == TouchPhase::Moved && inside;
    if (mEnabled && isShown())
        report(touch, phase == TouchPhase::Ended && !inside ? TouchPhase::Cancelled : phase);
}

void Button::report(const Touch& touch, TouchPhase phase) {
    mTouch = touch;
    // A copy, since the handler may set another.
    if (const Handler handler = mHandler)
        handler(phase);
}

void Button::draw(DrawList& list, const Pen& pen) const {
    // Dimmed goes before held. Without a picture for the state the usual frame is drawn, and
    // `renderContent` shades it instead.
    const SpriteFrame& special = mDimmed ? mDimmedFrame : mPressedFrame;
    drawFrame(list, pen, (mDimmed || mHeld) && special.texture ? special : frame());
}

void Button::renderContent(DrawList& list, const Pen& pen) const {
    constexpr Color kDimmedShade{135, 135, 150};
    Color shade = kWhite;
    if (mDimmed && !mDimmedFrame.texture)
        shade = kDimmedShade;
    else if (mHeld && !mPressedFrame.texture)
        shade = kHeldShade;
    Sprite::renderContent(list, {pen.transform, pen.tint * shade});
}

} // namespace engine
