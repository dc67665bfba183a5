#pragma once

// The gift box and the gift page, which the modes fill in their own ways.

#include "engine/animation/Layout.h"
#include "engine/graphics/Sprite.h"

#include <functional>
#include <string>

namespace pages {

inline constexpr const char* kGiftBanner = "game_gift_banner";

/// Removes the pause page and its banner, and says whether it was open.
bool closePausePage();

/// Opens the gift box over the running scene, and returns the picture of the box. Either button removes the page and
/// closes its banner before it calls its function, which may be empty.
engine::Sprite* openGiftBox(std::function<void()> claimed, std::function<void()> closed = {});

/// A dark layer with the gift's layout on it, in motion and under a rain of diamonds. Its buttons are "Button_Lingqu"
/// and "Button_Cancel", and the prize belongs on "reward".
struct GiftPage {
    engine::Node* layer;
    engine::Layout* layout;
};

/// How far down the gift moves when its banner shows, as a share of the screen.
constexpr float kGiftDropForBanner = 0.08f;

/// Makes the page, which the caller adds where it belongs, and opens its banner if that is ready.
[[nodiscard]] GiftPage makeGiftPage(float dropForBanner = kGiftDropForBanner);

/// Removes its layer and closes its banner.
void closeGiftPage(engine::Node* layer);

/// A bubble with a picture in it.
[[nodiscard]] engine::Sprite* makePrizeBubble(const std::string& picture);

/// Draws the number of diamonds in a gift.
[[nodiscard]] int drawGiftDiamonds();

} // namespace pages
