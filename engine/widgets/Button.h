#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// A picture, or a bare area, that reports the touches that begin on it and keeps them from what lies behind.
/// It darkens while it is held, children included. Hidden or disabled, it ignores touches; transparent, it does not.
class Button : public Sprite {
public:
    /// A touch that is let go outside the button is `Cancelled`.
    using Handler = std::function<void(TouchPhase)>;

    static Button* create(const std::string& file) { return make<Button>(file); }
    static Button* create(Size area) { return make<Button>(area); }

    Button();
    using Sprite::init;
    bool init(Size area);

    /// A button has one handler; each of these replaces it.
    void onTouch(Handler handler) { mHandler = std::move(handler); }
    void onClick(std::function<void()> function);

    void setPressedPicture(const std::string& file) { mPressedFrame = SpriteFrame::of(loadTexture(file)); }
    void setDimmedPicture(const std::string& file) { mDimmedFrame = SpriteFrame::of(loadTexture(file)); }

    /// Whether it takes touches. The look is a matter of `setDimmed`.
    [[nodiscard]] bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    /// Shows the dimmed picture or, without one, greys the button.
    [[nodiscard]] bool isDimmed() const { return mDimmed; }
    void setDimmed(bool dimmed) { mDimmed = dimmed; }

    /// The touch that the handler is being told of.
    [[nodiscard]] const Touch& touch() const { return mTouch; }

protected:
    void onExit() override { mHeld = false; }
    void draw(DrawList& list, const Pen& pen) const override;
    void renderContent(DrawList& list, const Pen& pen) const override;

private:
    bool begin(const Touch& touch);
    void follow(const Touch& touch, TouchPhase phase);
    void report(const Touch& touch, TouchPhase phase);

    Handler mHandler;
    SpriteFrame mPressedFrame, mDimmedFrame;
    Touch mTouch;
    bool mEnabled = true, mDimmed = false, mHeld = false;
};

} // namespace engine
