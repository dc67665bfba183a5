#include "sdk/core/FileUtils.h"

#include "sdk/core/Files.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Platform.h"
#include "sdk/core/package/Package.h"

#include <algorithm>
#include <filesystem>

namespace zuviru {
namespace {

namespace fs = std::filesystem;

bool isFullPath(const std::string& path) {
    return path.starts_with('/');
}

std::string within(const std::string& folder, const std::string& path) {
    return isFullPath(path) ? path : folder + path;
}

std::string asFolder(const std::string& path) {
    return path.ends_with('/') ? path : path + '/';
}

bool isFileOnDisk(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static NeverDestroyed<FileUtilsAndroid> instance;
    return instance.get();
}

int FileUtils::addZpkFile(const std::string& name) {
    return mMounts.with([&](std::vector<Mount>& mounts) {
        if (std::ranges::find(mounts, name, &Mount::name) != mounts.end()) {
            return kAlreadyMounted;
        }
        std::shared_ptr<const Package> package = Package::open(within(getAssetsPath(), name));
        if (!package) {
            return kUnreadablePackage;
        }
        mounts.push_back({name, std::move(package)});
        return kMounted;
    });
}

std::vector<std::string> FileUtils::getZpkFiles() const {
    std::vector<std::string> names;
    for (const Mount& mount : mMounts.get()) {
        names.push_back(mount.name);
    }
    return names;
}

void FileUtils::addSearchPath(const std::string& folder) {
    mSearch.with([&](Search& search) {
        search.folders.push_back(folder);
        search.found.clear();
    });
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    mSearch.set({.folders = folders});
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return packageHolding(name) ? name : findOnDisk(name);
}

bool FileUtils::isFileExist(const std::string& name) const {
    return packageHolding(name) || isFileOnDisk(findOnDisk(name));
}

std::int64_t FileUtils::getFileSize(const std::string& name) const {
    if (const auto package = packageHolding(name)) {
        return static_cast<std::int64_t>(package->sizeOf(name).value_or(0));
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(findOnDisk(name), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

std::string FileUtils::getDataFromFile(const std::string& name) const {
    const auto package = packageHolding(name);
    return (package ? package->read(name) : readFile(findOnDisk(name))).value_or("");
}

std::string FileUtils::getFileExtension(const std::string& path) const {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : toLower(path.substr(dot));
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path) const {
    return replaceFile(inWritableFolder(path), text);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ignored;
    return !isDirectoryExist(path) && fs::remove(inWritableFolder(path), ignored);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(inWritableFolder(path), ignored);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ignored;
    fs::create_directories(inWritableFolder(path), ignored);
    return isDirectoryExist(path);
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    const std::string prefix = asFolder(inWritableFolder(folder));
    std::error_code error;
    fs::directory_iterator entry(prefix, error);
    if (error) {
        return {};
    }
    std::vector<std::string> paths{prefix + "./", prefix + "../"};
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string path = prefix + entry->path().filename().string();
        paths.push_back(entry->is_directory(error) ? asFolder(path) : path);
    }
    return paths;
}

std::shared_ptr<const Package> FileUtils::packageHolding(const std::string& name) const {
    return mMounts.with([&](const std::vector<Mount>& mounts) {
        const auto holder = std::ranges::find_if(mounts, [&](const Mount& mount) { return mount.package->has(name); });
        return holder == mounts.end() ? nullptr : holder->package;
    });
}

std::string FileUtils::findOnDisk(const std::string& name) const {
    if (isFullPath(name)) {
        return name;
    }
    return mSearch.with([&](Search& search) -> std::string {
        if (std::string known = valueOrEmpty(search.found, name); isFileOnDisk(known)) {
            return known;
        }
        std::vector<std::string> folders = search.folders;
        folders.insert(folders.end(), {getAssetsPath(), getWritablePath()});
        for (const std::string& folder : folders) {
            if (const std::string path = asFolder(within(getAssetsPath(), folder)) + name; isFileOnDisk(path)) {
                return search.found[name] = path;
            }
        }
        return {};
    });
}

std::string FileUtils::inWritableFolder(const std::string& path) const {
    return within(getWritablePath(), path);
}

std::string FileUtilsAndroid::getWritablePath() const {
    return platform::writableFolder();
}

std::string FileUtilsAndroid::getAssetsPath() const {
    return platform::assetsFolder();
}

} // namespace zuviru
