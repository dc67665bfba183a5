/*
 * Turns JSON and property list text into one kind of tree and reads it back without failing. Each
 * parser builds a document of its own, which a recursive convert copies into values, so nothing
 * points into the parser's memory afterwards. The readers give the fallback, an empty container or
 * one shared null value when the type, key or index does not fit, so lookups can be chained.
 */
#include "engine/base/Value.h"

#include "sdk/core/Text.h"

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <algorithm>

namespace engine {
namespace {

/// Deeper than any file of ours, and shallow enough for the stack.
constexpr int kMaxDepth = 64;

// Lookups that find nothing return a reference to this, so it has to outlive the call.
const Value kNull;

Value convert(const rapidjson::Value& json, int depth) {
    // The root has depth 0, so a value at depth 64 is still converted and one at 65 becomes null.
    if (depth > kMaxDepth || json.IsNull())
        return {};
    if (json.IsArray()) {
        Value::List items;
        for (const auto& item : json.GetArray())
            items.push_back(convert(item, depth + 1));
        return Value(std::move(items));
    }
    if (json.IsObject()) {
        Value::Members members;
        for (const auto& member : json.GetObject())
            members.emplace_back(member.name.GetString(), convert(member.value, depth + 1));
        return Value(std::move(members));
    }
    if (json.IsString())
        return Value(json.GetString());
    // There is no boolean content: true is stored as 1 and false as 0, which flag() reads back.
    return Value(json.IsBool() ? static_cast<double>(json.GetBool()) : json.GetDouble());
}

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

Value convert(const tinyxml2::XMLElement* element, int depth) {
    if (!element || depth > kMaxDepth)
        return {};
    const std::string_view kind = element->Name();
    if (kind == "dict") {
        Value::Members members;
        // The value of a key is the element right after it; a last key with none gets a null
        // value.
        for (const auto* key = element->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
            members.emplace_back(textOf(*key), convert(key->NextSiblingElement(), depth + 1));
        return Value(std::move(members));
    }
    if (kind == "array") {
        Value::List items;
        for (const auto* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
            items.push_back(convert(item, depth + 1));
        return Value(std::move(items));
    }
    if (kind == "integer" || kind == "real")
        return Value(zuviru::leadingReal(textOf(*element)));
    if (kind == "true" || kind == "false")
        return Value(static_cast<double>(kind == "true"));
    return Value(textOf(*element));
}

} // namespace

Value Value::fromJson(std::string_view text) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot use up the call stack before
    // convert applies its own limit.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    return document.HasParseError() ? Value() : convert(document, 0);
}

Value Value::fromPropertyList(std::string_view text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return {};
    const tinyxml2::XMLElement* list = document.FirstChildElement("plist");
    return list ? convert(list->FirstChildElement(), 0) : Value();
}

float Value::number(float fallback) const {
    // Far beyond any length or time, and safe to turn into an int.
    constexpr double kLimit = 1e9;
    const double* value = std::get_if<double>(&mContent);
    // NaN fails both comparisons, so it gives the fallback, as 2e9 does.
    return value && *value >= -kLimit && *value <= kLimit ? static_cast<float>(*value) : fallback;
}

int Value::integer(int fallback) const {
    // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(number(static_cast<float>(fallback)));
}

bool Value::flag(bool fallback) const {
    return number(fallback ? 1 : 0) != 0;
}

std::string Value::text(std::string_view fallback) const {
    return isText() ? std::get<std::string>(mContent) : std::string(fallback);
}

const Value::List& Value::items() const {
    static const List kNone;
    return isList() ? std::get<List>(mContent) : kNone;
}

const Value::Members& Value::members() const {
    static const Members kNone;
    return isDictionary() ? std::get<Members>(mContent) : kNone;
}

const Value& Value::operator[](std::string_view key) const {
    // The first of several equal keys wins.
    const auto found = std::ranges::find(members(), key, &Members::value_type::first);
    return found == members().end() ? kNull : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

void Value::set(std::string_view key, Value value) {
    if (!isDictionary())
        mContent = Members();
    auto& all = std::get<Members>(mContent);
    // Every duplicate goes, and the new member lands at the end: setting a in {a, b} gives {b, a}.
    std::erase_if(all, [key](const auto& member) { return member.first == key; });
    all.emplace_back(key, std::move(value));
}

} // namespace engine
