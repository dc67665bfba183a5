// JSON and XML as Boost property trees. Boost is heavy: include this from source files only.
#pragma once

#include "sdk/core/Text.h"
#include "sdk/core/Tree.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zuviru {

/// An empty text gives an empty tree. Throws `boost::property_tree::ptree_error` for a text that is not JSON.
[[nodiscard]] Tree parseJson(const std::string& text);

/// The tree as JSON, indented, one member a line, every value a string.
[[nodiscard]] std::string writeJson(const Tree& tree);

/// The document with its white space as written; nothing when it is not well-formed.
[[nodiscard]] std::optional<Tree> parseXml(const std::string& text);

/// The texts of the children of the document's "root" element, by their names; none when there is no such element.
[[nodiscard]] StringMap xmlToMap(const std::string& text);

/// The tree as an indented XML document.
[[nodiscard]] std::string writeXml(const Tree& tree);

/// The direct member of that name, in which a dot is an ordinary character; null when there is none.
[[nodiscard]] const Tree* findMember(const Tree& tree, const std::string& key);

// Each of these leaves `out` as it is when the member is absent. Arrays are appended.
// A value that is not one decimal integer makes the int forms throw `boost::property_tree::ptree_bad_data`.

void getJsonString(const Tree& tree, const std::string& key, std::string& out);
void getJsonInt(const Tree& tree, const std::string& key, int& out);
void getJsonStringArray(const Tree& tree, const std::string& key, std::vector<std::string>& out);
void getJsonIntArray(const Tree& tree, const std::string& key, std::vector<int>& out);

/// The members of the top-level object as texts. Throws as `parseJson` does.
[[nodiscard]] StringMap jsonToMap(const std::string& text);

} // namespace zuviru
