#include "game/data/XmlParse.h"

#include "game/data/TableReaders.h"
#include "sdk/core/Log.h"
#include "sdk/core/Text.h"

#include <tinyxml2.h>

#include <variant>

namespace {

struct Field {
    int position;
    std::string_view name;
    std::variant<int UI2::*, float UI2::*, bool UI2::*, std::string UI2::*> member;
};

constexpr Field kFields[] = {
    {1, "alpha", &UI2::alpha1}, {1, "x", &UI2::x1}, {1, "y", &UI2::y1}, {1, "w", &UI2::w1}, {1, "h", &UI2::h1},
    {2, "judge", &UI2::judge2}, {2, "x", &UI2::x2}, {2, "y", &UI2::y2}, {2, "w", &UI2::w2}, {2, "h", &UI2::h2},
    {3, "id", &UI2::id3},       {4, "x", &UI2::x4}, {4, "y", &UI2::y4}, {4, "w", &UI2::w4}, {4, "h", &UI2::h4},
    {5, "text", &UI2::text5},   {5, "x", &UI2::x5}, {5, "y", &UI2::y5}, {5, "w", &UI2::w5}, {5, "size", &UI2::size5},
    {6, "x", &UI2::x6},         {6, "y", &UI2::y6}, {6, "z", &UI2::z6}, {7, "x", &UI2::x7}, {7, "y", &UI2::y7},
    {7, "scale", &UI2::scale7},
};

void store(int& field, std::string_view value) {
    field = zuviru::stringToValue<int>(value);
}

void store(float& field, std::string_view value) {
    field = zuviru::stringToValue<float>(value);
}

void store(bool& field, std::string_view value) {
    field = zuviru::stringToValue<int>(value) != 0;
}

void store(std::string& field, std::string_view value) {
    field = value;
}

int keyOf(const tinyxml2::XMLElement& entry) {
    int key = 0;
    for (const auto* attribute = entry.FirstAttribute(); attribute; attribute = attribute->Next())
        key = zuviru::stringToValue<int>(attribute->Value());
    return key;
}

/// Hands `add` every attribute of every child of `entry`, with the child's position.
template <typename Record, typename Add>
Record recordOf(const tinyxml2::XMLElement& entry, Add add) {
    Record record{.id = keyOf(entry)};
    int position = 1;
    for (const auto* child = entry.FirstChildElement(); child; child = child->NextSiblingElement(), ++position) {
        for (const auto* attribute = child->FirstAttribute(); attribute; attribute = attribute->Next())
            add(record, position, attribute->Name(), attribute->Value());
    }
    return record;
}

template <typename Record, typename Add>
std::map<int, Record> readTable(const std::string& file, Add add) {
    const std::string content = kz::readDataFile(file);
    tinyxml2::XMLDocument document;
    if (document.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        zuviru::logError("game", "Cannot read the layout table %s", file.c_str());
        return {};
    }
    std::map<int, Record> records;
    for (const auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        records.emplace(keyOf(*entry), recordOf<Record>(*entry, add));
    return records;
}

} // namespace

std::map<int, UI1> XmlParse::getDataFromUI1(const std::string& file) {
    return readTable<UI1>(file, [](UI1& record, int, std::string_view, std::string_view value) {
        record.values.push_back(zuviru::stringToValue<int>(value));
    });
}

std::map<int, UI2> XmlParse::getDataFromUI2(const std::string& file) {
    return readTable<UI2>(file, addParseData);
}

void XmlParse::addParseData(UI2& record, int position, std::string_view name, std::string_view value) {
    for (const Field& field : kFields) {
        if (field.position == position && field.name == name)
            std::visit([&](auto member) { store(record.*member, value); }, field.member);
    }
}
