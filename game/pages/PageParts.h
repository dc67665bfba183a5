#pragma once

// What the pop-up pages are built from.

#include "engine/animation/Layout.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string>
#include <string_view>

namespace pages {

/// How much a reward's pop-up darkens the page beneath it.
constexpr int kPopUpDimming = 178;

/// The file for the current language.
[[nodiscard]] const char* inLanguage(const char* usual, const char* second);

/// The point at these shares of the visible width and height.
[[nodiscard]] engine::Vec2 screenPoint(float across, float up);

/// Adds a layout whose middle is the middle of the screen.
engine::Layout* addCentered(engine::Node* page, const std::string& file, const engine::Placement& placement = {});

/// Shows or hides the node at `path` below `root`, if there is one.
void setShown(const engine::Node* root, std::string_view path, bool shown);

/// Makes the button of that name play the tap sound and act when the finger is lifted on it.
engine::Button* onTap(const engine::Node* root, std::string_view name, std::function<void()> action);

/// Makes it remove `page`, after closing the ad position `banner` if one is named.
void closeOnTap(engine::Node* page, std::string_view name, const std::string& banner = {});

/// Shows the one of a video button's two captions that the app asks for.
void chooseVideoCaption(const engine::Node* button, std::string_view withLogo, std::string_view withoutLogo);

/// Scales a node to `first` and to `second` in turn, half a second each, for ever.
void pulse(engine::Node* node, float first, float second);

/// Grows a node from nothing, a little too far and back.
void popIn(engine::Node* node);

/// Where the diamonds fly to on a page that shows the balance.
[[nodiscard]] engine::Vec2 counterTarget();

/// The picture of prop 1 to 4.
[[nodiscard]] std::string propPicture(int prop);

/// Adds the words that announce a prize; they grow from nothing.
void addCongratulation(engine::Node* page, engine::Vec2 at);

/// Adds the light that turns behind a prize.
engine::Layout* addPrizeGlow(engine::Node* page, engine::Vec2 at);

/// Lays a pop-up over `parent` that holds those two and, in the middle of the screen, a plate for the prize.
engine::Node* openPrizePopUp(engine::Node* parent);

/// Makes a pop-up swallow every touch, and go when one ends. `then` runs after that.
void dismissOnTouch(engine::Node* popUp, std::function<void()> then = {});

} // namespace pages
