#pragma once

#include "game/toolkit/Buttons.h"

#include <functional>

/// What a screen does with the choices on the pause page. Help, the way home and the sound switch are the page's own
/// business, and so is closing it.
struct PauseChoices {
    kz::Press press;
    std::function<void()> resume;
    std::function<void()> restart;
    /// The close button, which also resumes.
    std::function<void()> close;
    /// Comes first, whichever button but the sound switch is pressed.
    std::function<void()> beforeAny = [] {};
};

/// Lays the pause page over the running scene. Pausing the game is up to the caller.
void openPausePage(const PauseChoices& choices);

/// Takes the pause page away, if it is open: a move that was under way has ended the game beneath it. Says whether
/// it was open.
bool closePausePage();
