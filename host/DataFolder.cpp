/*
 * Picks the folder for the game's data and claims it for this process. enterDataFolder creates the
 * folder before locking it, since the lock needs an open directory, and changes into it only once
 * the lock is held. System errors on the way become a LaunchError; the one for a folder in use
 * passes the catch unchanged.
 */
#include "host/DataFolder.h"

#include "host/Options.h"
#include "sdk/core/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace host {
namespace {

/// Empty unless the variable holds a full path.
std::string folderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// The descriptor stays open on purpose: the system lifts the lock when the process ends, however it ends.
void lock(const std::string& folder) {
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program started by
    // exec.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A read-only folder can still be opened, so write access is tested apart.
    if (descriptor < 0 || access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::system_error(errno, std::generic_category());
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw LaunchError("another Blockyard is already running on " + folder + "; close it, or use --data-dir");
    }
}

} // namespace

std::string defaultDataFolder() {
    if (const std::string data = folderFrom("XDG_DATA_HOME"); !data.empty())
        return data + "/blockyard";
    if (const std::string home = folderFrom("HOME"); !home.empty())
        return home + "/.local/share/blockyard";
    throw LaunchError("there is no home folder to keep the game's data in; use --data-dir");
}

void enterDataFolder(const std::string& folder) {
    try {
        std::filesystem::create_directories(folder);
        lock(folder);
        std::filesystem::current_path(folder);
        // The current path is absolute even when --data-dir was relative, and joining "" ends it
        // with a slash: /srv/b becomes /srv/b/.
        zuviru::platform::setWritableFolder(std::filesystem::current_path() / "");
    } catch (const std::system_error& error) {
        throw LaunchError("cannot use the data folder " + folder + ": " + error.code().message());
    }
}

} // namespace host
