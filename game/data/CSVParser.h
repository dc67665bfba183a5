#pragma once

#include <string>
#include <vector>

/// A comma-separated file as rows of fields, and the parsers of the value lists that a field can hold.
/// Nothing here fails: a missing file has no rows, and a missing number is 0.
class CSVParser {
public:
    using Row = std::vector<std::string>;

    explicit CSVParser(const std::string& file);

    /// The row at `index`, counted from the file's first line; null outside the rows.
    [[nodiscard]] const Row* operator[](int index) const;
    [[nodiscard]] const std::vector<Row>& rows() const { return mRows; }

    /// Removes the first line break character, then the first carriage return that remains.
    static std::string& TrimString(std::string& text);
    /// Replaces `from` by `to` until none is left. Where that would never end, `text` is gone through once.
    [[nodiscard]] static std::string replaceAllChar(std::string text, const std::string& from, const std::string& to);
    /// Removes all brackets, then trims.
    [[nodiscard]] static std::string replaceInvalidChar(std::string text);

    // "1,2,3", with or without brackets. A separator at the end adds no item.
    [[nodiscard]] static std::vector<int> getIntArrayByString(const std::string& text, char separator);
    [[nodiscard]] static std::vector<float> getFloatArrayByString(const std::string& text, char separator);
    [[nodiscard]] static std::vector<std::string> getStringArrayByString(const std::string& text, char separator);
    /// Here a separator at the end adds an empty item.
    [[nodiscard]] static std::vector<std::string> getStringArrayByStringEx(const std::string& text, char separator);

    // "(1,2),(3,4)", with or without braces around it.
    [[nodiscard]] static std::vector<std::vector<int>> getIntVectorsByString(const std::string& text);
    [[nodiscard]] static std::vector<std::vector<float>> getFloatVectorsByString(const std::string& text);
    [[nodiscard]] static std::vector<std::vector<std::string>> getStringVectorsByString(const std::string& text);

    /// Pairs of an id and a count, written out: "3_2|7_1" gives 3, 3, 7.
    [[nodiscard]] static std::vector<int> getIdsByString(const std::string& text);

private:
    std::vector<Row> mRows;
};
