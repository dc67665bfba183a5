// Packs a folder into a resource package: pack_resources OUTPUT.zpk FOLDER

#include "sdk/core/Files.h"
#include "sdk/core/package/PackageWriter.h"

#include <filesystem>
#include <iostream>
#include <set>

namespace {

namespace fs = std::filesystem;

/// In order, so that the same folder always gives the same package.
std::set<fs::path> filesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (!entry.is_directory()) {
            files.insert(entry.path());
        }
    }
    return files;
}

void pack(const std::string& output, const fs::path& folder) {
    zuviru::PackageWriter writer;
    for (const fs::path& file : filesUnder(folder)) {
        std::optional<std::string> contents = zuviru::readFile(file);
        if (!contents) {
            throw std::runtime_error("cannot read " + file.string());
        }
        writer.add(file.lexically_relative(folder).generic_string(), std::move(*contents));
    }
    if (!zuviru::replaceFile(output, writer.build())) {
        throw std::runtime_error("cannot write " + output);
    }
    // An unchanged package is not written again, but the build must still see that it is up to date.
    fs::last_write_time(output, fs::file_time_type::clock::now());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_resources OUTPUT.zpk FOLDER\n";
        return 2;
    }
    try {
        pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pack_resources: " << error.what() << '\n';
        return 1;
    }
}
