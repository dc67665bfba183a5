#pragma once

// What the Java stand-ins can put in front of the game. Engine thread only.

#include <functional>
#include <string>

namespace host {

/// A line near the bottom of the screen for a moment, in place of the one before it.
void showToast(const std::string& text);

/// A card that swallows all input, in place of the one before it. Its button and the back key take it down and then
/// call `onClose`.
void showCard(const std::string& title, const std::string& text, std::function<void()> onClose);
void hideCard();

} // namespace host
