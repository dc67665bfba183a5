/*
 * Keeps one temporary folder for the process, with the data folder and the test's own assets below
 * it, and points the SDK there. `createFolders` comes before the test and `removeFolders` after
 * it, deleting the whole tree.
 */
#include "tests/support/Folders.h"

#include "sdk/core/Files.h"
#include "sdk/core/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

const fs::path& root() {
    // Made at the first call, whoever makes it; later calls get the same path. `mkdtemp` fills in
    // the X's in place, so `pattern` then holds the real name.
    static const fs::path path = [] {
        std::string pattern = fs::temp_directory_path() / "blockyard-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create " + pattern);
        }
        return pattern;
    }();
    return path;
}

void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Also throws at once if the open above has failed. The flush below brings write errors out
    // here, as the destructor would swallow them.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << bytes << std::flush;
}

} // namespace

std::string dataFolder() {
    return root() / "data/";
}

std::string readDataFile(const std::string& name) {
    return zuviru::readFile(dataFolder() + name).value_or("");
}

void writeDataFile(const std::string& name, const std::string& bytes) {
    write(dataFolder() + name, bytes);
}

void writeAsset(const std::string& name, const std::string& bytes) {
    write(root() / "assets" / name, bytes);
    zuviru::platform::setAssetsFolder(root() / "assets");
}

void createFolders() {
    fs::create_directory(dataFolder());
    fs::current_path(dataFolder());
    zuviru::platform::setWritableFolder(dataFolder());
    zuviru::platform::setAssetsFolder(BUILT_ASSETS);
}

void removeFolders() {
    // With an error code, a failed removal does not throw at the end of the run.
    std::error_code ignored;
    fs::remove_all(root(), ignored);
}

} // namespace support
