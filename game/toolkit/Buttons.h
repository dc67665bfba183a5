#pragma once

// The two kinds of button: those of a layout file, which get a handler, and one-item menus made from pictures.

#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

#include <functional>
#include <string>
#include <string_view>

namespace kz {

/// How a button answers the finger before it acts.
struct Press {
    float scale = 1.05f;       ///< While it is held.
    bool sounds = true;        ///< Whether touching it plays the tap sound.
    bool silences = false;     ///< Whether touching it first stops the effects that are playing.
    bool relaxesOnMove = true; ///< Whether it returns to its size as soon as the finger moves.
};

/// Makes `button` act when the finger is lifted on it. Returns the button; a null one is left alone.
engine::Button* onRelease(engine::Button* button, Press press, std::function<void()> action);

/// The same for the button of that name below `parent`.
engine::Button* onRelease(engine::Node* parent, std::string_view name, Press press, std::function<void()> action);

/// Makes the button of that name below `parent` play the tap sound and act as soon as it is touched, and take
/// `heldScale` until the finger moves. Returns the button, or null when there is none.
engine::Button* onPress(engine::Node* parent, std::string_view name, float heldScale, std::function<void()> action);

/// Makes `button` act as soon as it is touched, without a sound. Returns the button; a null one is left alone.
engine::Button* onTouchDown(engine::Button* button, std::function<void()> action);

/// Makes the button of that name below `parent` play the tap sound and act as soon as it is touched.
/// Returns the button, or null when there is none.
engine::Button* FW(engine::Node* parent, std::string_view name, std::function<void()> callback);

} // namespace kz

/// Makes menus of one item, which stands on the menu's position.
class kzMenu {
public:
    using Callback = engine::MenuItem::Callback;

    /// From the names of sprite frames. The item grows while it is held.
    static engine::Menu* createWithImage(const std::string& normalFrame, const std::string& selectedFrame,
                                         const std::string& disabledFrame, Callback callback, bool ignored);
    static engine::Menu* createWithImage(const std::string& frame, Callback callback, bool ignored);

    /// From a picture file. With `shrinks` the item is a little smaller while it is held.
    static engine::Menu* createWithImage2(const std::string& file, Callback callback, bool shrinks);

    static engine::Menu* createWithFont(const std::string& text, Callback callback);
    static engine::Menu* createWithSprite(engine::Node* normal, engine::Node* selected, Callback callback);
};

class kzSprite {
public:
    static engine::Sprite* createWithImage(const std::string& frame) { return engine::Sprite::createFromFrame(frame); }
};
