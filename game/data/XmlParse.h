#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An entry of a layout table that is a plain list of numbers.
struct UI1 {
    int id = 0;
    std::vector<int> values;
};

/// An entry of a layout table with named values. A field is called after its attribute and the place, from 1, of the
/// child element that carries it.
struct UI2 {
    int id = 0;
    float alpha1 = 0;
    int x1 = 0, y1 = 0, w1 = 0, h1 = 0;
    bool judge2 = false;
    int x2 = 0, y2 = 0, w2 = 0, h2 = 0;
    int id3 = 0;
    int x4 = 0, y4 = 0, w4 = 0, h4 = 0;
    std::string text5;
    int x5 = 0, y5 = 0, w5 = 0, size5 = 0;
    int x6 = 0, y6 = 0, z6 = 0;
    int x7 = 0, y7 = 0;
    float scale7 = 0;
};

/// Readers of the two shapes of XML layout table. The entries are the root's children, keyed by their last attribute;
/// of two with one key the first stays. A missing or malformed file has no entries.
class XmlParse {
public:
    [[nodiscard]] static std::map<int, UI1> getDataFromUI1(const std::string& file);
    [[nodiscard]] static std::map<int, UI2> getDataFromUI2(const std::string& file);

    /// Stores one attribute of the entry's child at `position`; one that `UI2` has no field for is ignored.
    static void addParseData(UI2& record, int position, std::string_view name, std::string_view value);
};
