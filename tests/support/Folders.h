// Every test starts in a fresh, empty data folder, which is also its current folder, and with the build's assets.
#pragma once

#include <string>

namespace support {

/// Ends in "/".
[[nodiscard]] std::string dataFolder();

/// A file of the data folder; empty when it is missing.
[[nodiscard]] std::string readDataFile(const std::string& name);

/// Missing folders are created.
void writeDataFile(const std::string& name, const std::string& bytes);

/// Writes a file to the test's own assets, which from then on take the place of the build's.
void writeAsset(const std::string& name, const std::string& bytes);

/// For `main`, before and after the test.
void createFolders();
void removeFolders();

} // namespace support
