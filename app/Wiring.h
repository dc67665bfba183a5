#pragma once

/// Fills in `AppLinks`, the calls that go up from the lower floors of the game.
void connectAppLinks();
