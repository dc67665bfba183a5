#pragma once

// What all screens agree on: the design canvas, and how a page is laid over a scene.

#include "engine/scene/Layer.h"

#include <string>

namespace kz {

/// The canvas that positions are written for.
inline constexpr engine::Size kDesignSize{640, 1136};

/// A screen on which a game is played has this tag in its scene, and its mode's manager as a child of this name.
constexpr int kGameLayerTag = 99;
inline constexpr const char* kManagerName = "manage";

/// The tag of the pages that keep the pause button, the back key and other pages from opening anything.
constexpr int kPageTag = 100;
constexpr int kPageZ = 100;
constexpr int kPageDimming = 229;

/// Keeps a design point as far from the top of the screen, below the notch, as it is from the top of the canvas.
[[nodiscard]] engine::Vec2 posChange(engine::Vec2 point);

/// Makes a node keep every touch from whatever lies behind it.
void layTouchElimit(engine::Node* node);

/// A new scene that holds `layer`.
[[nodiscard]] engine::Scene* sceneOf(engine::Node* layer);

/// Where a page goes in the running scene, and how dark it makes what lies beneath.
struct PageStyle {
    int z = kPageZ;
    int tag = kPageTag;
    std::string name;
    int dimming = kPageDimming;
};

/// Lays a dark layer that swallows every touch over the running scene. A page is built on it, and goes with it.
engine::ColorLayer* openDimmedPage(const PageStyle& style = {});

/// Whether the running scene has a child with `kPageTag`.
[[nodiscard]] bool isPageOpen();

} // namespace kz
