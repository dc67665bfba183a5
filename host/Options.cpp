/*
 * Turns the launcher's arguments into an Options value, or throws a LaunchError with a line for
 * the player. parse goes through the arguments once and checks a frame size as it meets it, but
 * judges the screen name after the last one, when the final value is known.
 */
#include "host/Options.h"

#include "host/Screens.h"

#include <charconv>

namespace host {
namespace {

constexpr int kShortestSide = 240, kLongestSide = 8192;

/// 0 for a text that is no side of a screen.
int parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits: "640px" stops at the p and gives 0. An empty or overflowing
    // number leaves side at 0, which the range check turns down.
    const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
    return isWhole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

engine::Size parseFrame(std::string_view text) {
    const std::size_t cross = text.find('x');
    const engine::Size frame{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
    // The test for npos is needed. For "640" without a cross, cross + 1 wraps round to 0, so both
    // sides would read 640 and pass as a square.
    if (cross == std::string_view::npos || frame.empty()) {
        throw LaunchError("--frame takes a size such as 640x1136, with sides from " + std::to_string(kShortestSide) +
                          " to " + std::to_string(kLongestSide));
    }
    return frame;
}

} // namespace

const char* const Options::kHelp = R"(Usage: blockyard [OPTIONS]

  --data-dir DIR   where progress is kept (default: $XDG_DATA_HOME/blockyard)
  --frame WxH      the phone screen that the game is told it has (default: 640x1136)
  --settings FILE  key=value lines over the build's settings
  --open SCREEN    go straight to a screen; "--open list" prints their names
  --help           print this text
  --version        print the version

The left mouse button is the finger, and Escape is the back key.
)";

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // Moves next past the value, so only options that take one may call it. The value is not
        // checked for dashes: "--data-dir --help" names a folder "--help".
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end() || next->empty())
                throw LaunchError(option + " needs a value");
            return *next++;
        };
        if (option == "--help")
            options.task = Task::ShowHelp;
        else if (option == "--version")
            options.task = Task::ShowVersion;
        else if (option == "--data-dir")
            options.dataFolder = value();
        else if (option == "--frame")
            options.frame = parseFrame(value());
        else if (option == "--settings")
            options.settingsFile = value();
        else if (option == "--open")
            options.screen = value();
        else
            throw LaunchError("unknown option \"" + option + "\"; try --help");
    }
    // Comes after the loop, so "--open list" wins over --help and --version in any order. Between
    // those two, the later one wins.
    if (options.screen == "list")
        options.task = Task::ListScreens;
    else if (!options.screen.empty() && !findScreen(options.screen))
        throw LaunchError("unknown screen \"" + options.screen + "\"; try --open list");
    return options;
}

} // namespace host
