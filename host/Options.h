#pragma once

#include "engine/scene/View.h"

#include <span>
#include <stdexcept>
#include <string>

namespace host {

/// Why the game cannot start as it was asked to, in one line for the player.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The launcher's command line.
struct Options {
    enum class Task { Play, ShowHelp, ShowVersion, ListScreens };

    Task task = Task::Play;
    /// Each of these is empty when it was not given.
    std::string dataFolder, settingsFile, screen;
    engine::Size frame = engine::View::kDefaultFrame;

    /// Throws a `LaunchError` for anything that it does not know.
    [[nodiscard]] static Options parse(std::span<const std::string> arguments);

    static const char* const kHelp;
};

} // namespace host
