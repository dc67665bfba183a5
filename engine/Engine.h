#pragma once

/// Everything that a screen of the game is built from. A header includes only what it needs; a source file may take
/// all of it from here.

#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"
#include "engine/graphics/ClipNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/GridNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Progress.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
