/*
 * Attaches actions to buttons of a layout and builds one-item menus from pictures, text or nodes.
 * The kz functions find a button by name or take it directly, then give it a touch handler that
 * owns the action. They differ in the phase that fires it, the start of the touch or its end, and
 * in what the button shows and plays meanwhile. The kzMenu functions end in Menu::create with a
 * single item.
 */
#include "game/toolkit/Buttons.h"

#include "engine/graphics/Label.h"
#include "game/toolkit/kzMusic.h"

using namespace engine;

namespace {

// Items made from frames grow to 1.1 while held; those made from files shrink to 0.95 or keep
// their size.
constexpr float kHeldFrameScale = 1.1f;
constexpr float kHeldPictureScale = 0.95f;
constexpr float kItemFontSize = 32;

/// The selected picture is scaled about its middle, so that it stays in place.
Menu* pictureMenu(Sprite* normal, Sprite* selected, Sprite* disabled, float heldScale, kzMenu::Callback callback) {
    MenuItem* item = MenuItem::create(normal, selected, disabled, std::move(callback));
    selected->setAnchor(kCenterAnchor);
    // A picture of 100 by 60 gets its middle at (50, 30), so at scale 1.1 it spreads 5 beyond the
    // left and right edges and 3 beyond the top and bottom.
    selected->setPosition(selected->size().center());
    selected->setScale(heldScale);
    return Menu::create({item});
}

} // namespace

namespace kz {

Button* onRelease(Button* button, Press press, std::function<void()> action) {
    if (!button)
        return nullptr;
    button->onTouch([button, press, action = std::move(action)](TouchPhase phase) {
        // With the default Press the button goes to 1.05 on touch and back to 1 at the first move.
        // Without relaxesOnMove a move is ignored here, and the size returns in the next phase
        // that is not a move.
        if (phase != TouchPhase::Moved || press.relaxesOnMove)
            button->setScale(phase == TouchPhase::Began ? press.scale : 1);
        // Must come before the tap sound, which would otherwise be cut off at once.
        if (phase == TouchPhase::Began && press.silences)
            kzMusic::stopAllEffects();
        if (phase == TouchPhase::Began && press.sounds)
            kzMusic::playTap();
        // Comes last, because an action may remove the page that holds the button, and nothing
        // after it uses the button.
        if (phase == TouchPhase::Ended)
            action();
    });
    return button;
}

Button* onRelease(Node* parent, std::string_view name, Press press, std::function<void()> action) {
    return onRelease(parent->find<Button>(name), press, std::move(action));
}

Button* onPress(Node* parent, std::string_view name, float heldScale, std::function<void()> action) {
    auto* button = parent->find<Button>(name);
    if (!button)
        return nullptr;
    button->onTouch([button, heldScale, action = std::move(action)](TouchPhase phase) {
        // Any phase but the first restores the size, a move included; the action has already run
        // by then.
        button->setScale(phase == TouchPhase::Began ? heldScale : 1);
        if (phase != TouchPhase::Began)
            return;
        kzMusic::playTap();
        action();
    });
    return button;
}

Button* onTouchDown(Button* button, std::function<void()> action) {
    if (!button)
        return nullptr;
    button->onTouch([action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            action();
    });
    return button;
}

Button* FW(Node* parent, std::string_view name, std::function<void()> callback) {
    return onTouchDown(parent->find<Button>(name), [callback = std::move(callback)] {
        kzMusic::playTap();
        callback();
    });
}

} // namespace kz

Menu* kzMenu::createWithImage(const std::string& normalFrame, const std::string& selectedFrame,
                              const std::string& disabledFrame, Callback callback, bool /*ignored*/) {
    return pictureMenu(kzSprite::createWithImage(normalFrame), kzSprite::createWithImage(selectedFrame),
                       kzSprite::createWithImage(disabledFrame), kHeldFrameScale, std::move(callback));
}

Menu* kzMenu::createWithImage(const std::string& frame, Callback callback, bool ignored) {
    return createWithImage(frame, frame, frame, std::move(callback), ignored);
}

Menu* kzMenu::createWithImage2(const std::string& file, Callback callback, bool shrinks) {
    // Each state needs a sprite of its own: pictureMenu scales the selected one, and a shared
    // sprite would change the normal look too.
    return pictureMenu(Sprite::create(file), Sprite::create(file), Sprite::create(file),
                       shrinks ? kHeldPictureScale : 1, std::move(callback));
}

Menu* kzMenu::createWithFont(const std::string& text, Callback callback) {
    // Goes through createWithSprite and not pictureMenu, which needs a selected picture to scale;
    // so the text has no held size.
    return createWithSprite(Label::create(text, kItemFontSize), nullptr, std::move(callback));
}

Menu* kzMenu::createWithSprite(Node* normal, Node* selected, Callback callback) {
    return Menu::create({MenuItem::create(normal, selected, nullptr, std::move(callback))});
}
