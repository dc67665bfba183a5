#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/core/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuviru {

class Package;

/// Finds and reads the app's files, from any thread. A relative name is looked for in the mounted packages, then in
/// the search paths, the app's assets and the writable folder.
class FileUtils {
public:
    static constexpr int kMounted = 0;
    static constexpr int kUnreadablePackage = -1;
    static constexpr int kAlreadyMounted = -2;

    static FileUtils* getInstance();
    virtual ~FileUtils() = default;

    /// The app's writable folder, ending in "/".
    [[nodiscard]] virtual std::string getWritablePath() const = 0;

    /// Mounts a resource package of the app's assets, or one given by its full path. Earlier packages come first.
    int addZpkFile(const std::string& name);
    [[nodiscard]] std::vector<std::string> getZpkFiles() const;

    /// A relative search path lies within the assets.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(const std::vector<std::string>& folders);

    /// Where the file is on disk. A full path and the name of a packed file come back unchanged; a name that is found
    /// nowhere gives the empty text.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;

    [[nodiscard]] bool isFileExist(const std::string& name) const;

    /// The size in bytes, or -1 for a missing file.
    [[nodiscard]] std::int64_t getFileSize(const std::string& name) const;

    /// The whole file; empty when it is missing or unreadable.
    [[nodiscard]] std::string getDataFromFile(const std::string& name) const;
    [[nodiscard]] std::string getStringFromFile(const std::string& name) const { return getDataFromFile(name); }

    /// The part of a path from its last dot on, in lower case.
    [[nodiscard]] std::string getFileExtension(const std::string& path) const;

    // In the operations below, a relative path lies within the writable folder.

    /// Replaces the file as `replaceFile` does.
    bool writeStringToFile(std::string_view text, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    [[nodiscard]] bool isDirectoryExist(const std::string& path) const;

    /// Creates every missing folder of the path.
    bool createDirectory(const std::string& path) const;

    /// The full paths of a folder's entries, "." and ".." among them; folders end in "/".
    [[nodiscard]] std::vector<std::string> listFiles(const std::string& folder) const;

protected:
    [[nodiscard]] virtual std::string getAssetsPath() const = 0;

private:
    struct Mount {
        std::string name;
        std::shared_ptr<const Package> package;
    };

    struct Search {
        std::vector<std::string> folders;
        StringMap found; ///< Full paths of the names found so far.
    };

    [[nodiscard]] std::shared_ptr<const Package> packageHolding(const std::string& name) const;
    [[nodiscard]] std::string findOnDisk(const std::string& name) const;
    [[nodiscard]] std::string inWritableFolder(const std::string& path) const;

    Guarded<std::vector<Mount>> mMounts;
    mutable Guarded<Search> mSearch;
};

/// The file utility over the folders that the platform gives the app.
class FileUtilsAndroid final : public FileUtils {
public:
    [[nodiscard]] std::string getWritablePath() const override;

private:
    [[nodiscard]] std::string getAssetsPath() const override;
};

} // namespace zuviru
