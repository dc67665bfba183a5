#include "game/data/TableReaders.h"

#include "sdk/core/FileUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/Text.h"

namespace kz {

std::string readDataFile(const std::string& path) {
    const zuviru::FileUtils* files = zuviru::FileUtils::getInstance();
    if (!files->isFileExist(path))
        zuviru::logError("game", "The data file %s is missing", path.c_str());
    return files->getDataFromFile(path);
}

std::map<int, std::vector<std::string>> getDataFromCsv(const std::string& path) {
    std::map<int, std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    int line = 0;
    for (const char byte : readDataFile(path)) {
        if (byte == ',' || byte == '\r') {
            row.push_back(std::exchange(cell, {}));
        } else if (byte == '\n') {
            row.push_back(cell);
            if (line > 0)
                rows.emplace(line, row);
            row.clear();
            ++line;
        } else {
            cell += byte;
        }
    }
    return rows;
}

CellTable getDataFromCsv2(const std::string& path) {
    CellTable cells;
    std::string cell;
    int row = 1;
    char column = 'A';
    for (const char byte : readDataFile(path)) {
        if (byte == ',' || byte == '\r') {
            cells[{row, column++}] = std::exchange(cell, {});
        } else if (byte == '\n') {
            column = 'A';
            ++row;
        } else {
            cell += byte;
        }
    }
    return cells;
}

NumberTable getDataFromReset(const std::string& path) {
    NumberTable records;
    std::vector<int> digits;
    int number = 1;
    for (const char byte : readDataFile(path)) {
        if (byte >= '0' && byte <= '9')
            digits.push_back(byte - '0');
        else if (byte == 'K')
            records.emplace(number++, std::exchange(digits, {}));
    }
    return records;
}

std::vector<int> getIntByString(std::string_view text) {
    if (text.empty())
        return {0};
    std::vector<int> numbers;
    for (const std::string& piece : zuviru::splitString(text, " "))
        numbers.push_back(zuviru::stringToValue<int>(piece));
    return numbers;
}

std::vector<std::string> getVideoName(const std::string& path) {
    std::vector<std::string> names;
    std::string name;
    for (const char byte : readDataFile(path)) {
        if (byte == '\r')
            names.push_back(name);
        else if (byte == '\n')
            name.clear();
        else
            name += byte;
    }
    return names;
}

} // namespace kz
