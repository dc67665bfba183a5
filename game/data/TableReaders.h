#pragma once

// Readers of the game's small data files. They take the bytes as they come, trim and unquote nothing, and expect every
// line to end in CR LF. A missing file reads as empty.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kz {

/// Lists of numbers by row or record number.
using NumberTable = std::map<int, std::vector<int>>;

/// The cells of a sheet by row, from 1, and column letter, from 'A'.
using CellTable = std::map<std::pair<int, char>, std::string>;

/// The whole content of a data file; empty, with a line in the log, when it is missing.
[[nodiscard]] std::string readDataFile(const std::string& path);

/// The rows below the header line by line number, from 1. Every row ends with one empty cell.
[[nodiscard]] std::map<int, std::vector<std::string>> getDataFromCsv(const std::string& path);

/// Every cell, those of the header line too.
[[nodiscard]] CellTable getDataFromCsv2(const std::string& path);

/// Records of single digits, each closed by a 'K', by number from 1.
[[nodiscard]] NumberTable getDataFromReset(const std::string& path);

/// The numbers between single spaces; an empty place counts as 0.
[[nodiscard]] std::vector<int> getIntByString(std::string_view text);

/// The names of a sound list, one a line.
[[nodiscard]] std::vector<std::string> getVideoName(const std::string& path);

} // namespace kz
