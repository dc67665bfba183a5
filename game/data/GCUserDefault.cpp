/*
 * Keeps texts by key in a sorted map and exchanges the whole map with `UserEncryptDefault` as one
 * JSON text. The typed setters and getters convert to and from text and touch only the map, so a
 * change lasts beyond the run only once `save` has written it. Loading happens on first use of the
 * shared store and again whenever the file name changes.
 */
#include "game/data/GCUserDefault.h"

#include "game/data/UserEncryptDefault.h"
#include "sdk/core/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

std::string textOf(const rapidjson::Value& value) {
    // The explicit length keeps a text whole even when it contains a NUL character.
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

GCUserDefault* GCUserDefault::getInstance() {
    // The lambda loads the store before any caller can see it, and the language runs it once even
    // when first calls coincide. The result of `init` is not looked at: an unreadable store simply
    // starts with no entries.
    static GCUserDefault store = [] {
        GCUserDefault loaded;
        loaded.init();
        return loaded;
    }();
    return &store;
}

bool GCUserDefault::init() {
    const std::string json = UserEncryptDefault::shareUserEncryptDefault()->getStringForKey(fileName, "");
    if (json.empty())
        return true;
    rapidjson::Document document;
    // The iterative parser needs no call stack per nesting level, so deep nesting cannot overflow
    // it. A text such as "[1]" parses well but is refused here as no object.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject())
        return false;
    // Cleared only after parsing has succeeded, which is what lets a failed load keep the old
    // entries.
    mEntries.clear();
    // RapidJSON's member iterators predate C++20's reversed comparisons; clang warns, yet calls the one meant.
    for (const auto& member : document.GetObject()) { // NOLINT(clang-diagnostic-ambiguous-reversed-operator)
        // Of several members with one name, the first decides.
        if (const rapidjson::Value& first = document[member.name]; first.IsString())
            mEntries[textOf(member.name)] = textOf(first);
    }
    return true;
}

bool GCUserDefault::setFileName(std::string name) {
    fileName = std::move(name);
    return init();
}

void GCUserDefault::save() const {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    // The map is sorted by key, so equal entries give the same JSON text whatever the order in
    // which they were set.
    for (const auto& [key, text] : mEntries) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    UserEncryptDefault::shareUserEncryptDefault()->setStringForKey(fileName, json.GetString());
}

void GCUserDefault::setStringForKey(const std::string& key, std::string text) {
    mEntries[key] = std::move(text);
}

void GCUserDefault::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}

void GCUserDefault::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

std::string GCUserDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    const auto entry = mEntries.find(key);
    return entry == mEntries.end() ? fallback : entry->second;
}

int GCUserDefault::getIntegerForKey(const std::string& key, int fallback) const {
    // The fallback takes the same way as a stored value: 5 becomes "5" and is parsed back.
    return zuviru::stringToValue<int>(getStringForKey(key, std::to_string(fallback)));
}

bool GCUserDefault::getBoolForKey(const std::string& key, bool fallback) const {
    const std::string text = getStringForKey(key, fallback ? "true" : "false");
    // Numbers written by `setIntegerForKey` work as flags too: "0" is false and "2" is true. The
    // comparison is exact, so "False" counts as true.
    return !text.empty() && text != "0" && text != "false";
}
