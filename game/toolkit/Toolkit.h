#pragma once

// The engine, the game's data and the toolkit at once, for the source file of a screen. Headers include what they need.

#include "engine/Engine.h"
#include "game/data/GameData.h"
#include "game/data/Random.h"
#include "game/toolkit/AppLinks.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DebugLog.h"
#include "game/toolkit/Guides.h"
#include "game/toolkit/Labels.h"
#include "game/toolkit/Logic.h"
#include "game/toolkit/Screen.h"
#include "game/toolkit/Statistics.h"
#include "game/toolkit/Toast.h"
#include "game/toolkit/kzMusic.h"
#include "game/toolkit/kzSchedule.h"
