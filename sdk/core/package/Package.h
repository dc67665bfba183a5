#pragma once

#include "sdk/core/OpenFile.h"
#include "sdk/core/package/PackageFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuviru {

/// An open resource package. It never changes, so any number of threads may read from it.
class Package {
public:
    /// Reads only the tables. Null when the file is missing, truncated or corrupt.
    [[nodiscard]] static std::unique_ptr<Package> open(const std::string& path);

    /// An empty package; `open` fills it.
    explicit Package(OpenFile file) : mFile(std::move(file)) {}

    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }
    [[nodiscard]] std::optional<std::uint64_t> sizeOf(std::string_view name) const;

    /// Nothing when there is no such file, or its chunks are damaged.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    /// The names of all files, in order.
    [[nodiscard]] std::vector<std::string> names() const;

private:
    [[nodiscard]] bool readTables();
    [[nodiscard]] bool isSound(const zpk::Extent& extent) const;
    [[nodiscard]] bool isSound(const zpk::Entry& entry) const;
    [[nodiscard]] std::optional<std::string> unpack(const zpk::Extent& extent) const;
    [[nodiscard]] std::string_view nameOf(const zpk::Entry& entry) const;
    [[nodiscard]] const zpk::Entry* find(std::string_view name) const;

    OpenFile mFile;
    std::uint64_t mBodySize = 0;
    std::string mNames;
    std::vector<zpk::Entry> mEntries; ///< In order of their names.
};

} // namespace zuviru
