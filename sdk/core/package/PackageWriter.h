#pragma once

#include "sdk/core/package/PackageFormat.h"

#include <map>
#include <string>
#include <unordered_map>

namespace zuviru {

/// Builds a resource package in memory. Files with the same bytes are stored once.
class PackageWriter {
public:
    /// A later file of the same name takes the place of the earlier one.
    void add(const std::string& name, std::string contents);

    /// The bytes of the whole package.
    [[nodiscard]] std::string build() const;

private:
    std::string mChunks;
    std::map<std::string, zpk::Extent> mFiles;
    std::unordered_map<std::string, zpk::Extent> mStoredContents;
};

} // namespace zuviru
