#pragma once

// The preload, and the callbacks that the game hands to the SDK.

#include <functional>

namespace kz {

/// Starts the SDK, and loads the player's data, the tables and the sounds. No screen works before it has run.
void preLoad();

/// Starts the SDK's modules, with the calling thread as the one that hears their results.
void initData();

/// Appends the built-in order of the menu's mode buttons.
void getOrderFromDefault();
/// Has no effect: no server has a say in that order.
inline void getOrderFromServer() {}

void setGameLanguage();

} // namespace kz

/// Shows the ad for coming back from the background, if one is ready.
void onAwakenAd();

/// Runs a task from any thread on the engine thread, in the next frame. An empty one is ignored.
void runOnEngineThread(std::function<void()> task);
