#pragma once

#include "game/data/SaveBlock.h"

/// Makes a block that came from outside safe to play with. A resume record with values that no mode writes counts as
/// not saved, and counters that index a table or divide are brought into range. Everything else is kept.
void mendImpossibleValues(SaveBlock& block);
