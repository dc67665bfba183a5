// From the command line to the frame loop: the launcher's call, and then the activity's.

#include "host/Launch.h"

#include "app/StartUp.h"
#include "engine/Runtime.h"
#include "game/toolkit/JavaClasses.h"
#include "host/DataFolder.h"
#include "host/Options.h"
#include "host/Screens.h"
#include "sdk/core/Platform.h"
#include "sdk/core/Settings.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"

#include <iostream>

namespace host {
namespace {

constexpr int kBadUsage = 2;

/// How a turn of the frame loop went. A native that throws answers 0.
enum class Step { Failed, Running, Closed };

// Outlives prepareLaunch: openWindow reads the options that were parsed there, and nativeStep
// drives the runtime that openWindow stored.
struct Session {
    Options options;
    std::unique_ptr<engine::Runtime> runtime;
};

Session& session() {
    static Session current;
    return current;
}

void complain(std::string_view problem) {
    std::cerr << "blockyard: " << problem << '\n';
}

void print(Options::Task task) {
    if (task == Options::Task::ShowHelp) {
        std::cout << Options::kHelp;
    } else if (task == Options::Task::ShowVersion) {
        std::cout << "Blockyard " BLOCKYARD_VERSION "\n";
    } else {
        // Play is filtered out by prepareLaunch, so what is left here is ListScreens.
        for (const Screen& screen : screens())
            std::cout << screen.name << '\n';
    }
}

/// The settings come first, while their path still counts from where the player is.
void setUp(const Options& options) {
    if (!options.settingsFile.empty()) {
        if (const auto problem = zuviru::Settings::loadFile(options.settingsFile))
            throw LaunchError(*problem);
    }
    enterDataFolder(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
}

bool openWindow(Session& current) {
    const auto tellActivity = [](bool active) {
        zuviru::jni::callStatic(kz::kActivityClass, "onActiveChanged", active);
    };
    // The runtime does not exist yet when this is made, so it holds the static session by
    // reference and looks the runtime up when called.
    const auto noteFirstFrame = [&current] {
        zuviru::logPrintTag("host", "first frame, drawn with %s", current.runtime->rendererName().c_str());
    };
    std::string problem;
    current.runtime =
        engine::Runtime::open({"Blockyard", current.options.frame, tellActivity, noteFirstFrame}, problem);
    if (!current.runtime) {
        complain(problem);
        return false;
    }
    // Without --open the name is empty, no screen matches and nothing is opened here. An unknown
    // name does not get this far, because Options::parse refuses it.
    if (const Screen* screen = findScreen(current.options.screen)) {
        kz::preLoad();
        screen->open();
    }
    return true;
}

} // namespace

// Gives 0 after printing a text, 2 after a LaunchError such as the one for "--frame 100x100", and
// nothing when the launch should go on. Other exceptions pass through to the caller.
std::optional<int> prepareLaunch(std::span<const std::string> arguments, const std::string& assetsFolder) {
    try {
        // The assignment gives back the stored options, so the reference does not hang on the
        // temporary from parse.
        const Options& options = session().options = Options::parse(arguments);
        // These tasks return before the data folder is touched, so --help works even while another
        // game holds the lock.
        if (options.task != Options::Task::Play) {
            print(options.task);
            return EXIT_SUCCESS;
        }
        zuviru::platform::setAssetsFolder(assetsFolder);
        setUp(options);
        return std::nullopt;
    } catch (const LaunchError& error) {
        complain(error.what());
        return kBadUsage;
    }
}

} // namespace host

#define ACTIVITY_NATIVE (com_blockyard_game_AppActivity)

ZUVIRU_NATIVE(ACTIVITY_NATIVE, bool, nativeOpenWindow) {
    return host::openWindow(host::session());
}

// Counts on nativeOpenWindow having returned true, since that is what fills in the runtime.
ZUVIRU_NATIVE(ACTIVITY_NATIVE, host::Step, nativeStep) {
    return host::session().runtime->step() ? host::Step::Running : host::Step::Closed;
}
