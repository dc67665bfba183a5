#pragma once

// What the Java stand-ins can put in front of the game. Engine thread only.

#include <functional>
#include <string>

namespace host {

/// A line near the bottom of the screen for a moment, in place of the one before it.
void showToast(const std::string& text);

struct Card {
    std::string title, text, button;
    /// After this long it closes by itself; 0 for never.
    float seconds = 0;
    /// Called once, when it has gone: with true when its time ran out.
    std::function<void(bool ranOut)> onClosed;
};

/// Shows a card that swallows all input, in place of the one before it.
void showCard(Card card);

} // namespace host
