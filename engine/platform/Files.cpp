/*
 * Passes each request on to the SDK's file utility, except the removal of folders, which goes to
 * the standard library. Failures come back as values: false, nothing, or whatever the parser makes
 * of the bytes.
 */
#include "engine/platform/Files.h"

#include "sdk/core/FileUtils.h"

#include <filesystem>

namespace engine::files {
namespace {

zuviru::FileUtils& utility() {
    return *zuviru::FileUtils::getInstance();
}

} // namespace

bool mountPackage(const std::string& package) {
    return utility().addZpkFile(package) != zuviru::FileUtils::kUnreadablePackage;
}

bool exists(const std::string& file) {
    return utility().isFileExist(file);
}

std::optional<std::string> read(const std::string& file) {
    // Asking first tells an empty file, which gives an empty string, from a missing one, which
    // gives nothing.
    return exists(file) ? std::optional(utility().getDataFromFile(file)) : std::nullopt;
}

Value readPropertyList(const std::string& file) {
    return Value::fromPropertyList(utility().getDataFromFile(file));
}

Value readJson(const std::string& file) {
    return Value::fromJson(utility().getDataFromFile(file));
}

std::string writableFolder() {
    return utility().getWritablePath();
}

bool write(const std::string& path, std::string_view bytes) {
    return utility().writeStringToFile(bytes, path);
}

bool createFolder(const std::string& path) {
    return utility().createDirectory(path);
}

bool removeFolder(const std::string& path) {
    // With an error code, a failed removal is returned and not thrown. A folder that is not there
    // is no error and gives true.
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

} // namespace engine::files
