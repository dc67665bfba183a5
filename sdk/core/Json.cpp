#include "sdk/core/Json.h"

#define BOOST_BIND_GLOBAL_PLACEHOLDERS // The JSON reader still uses them, and would have Boost say so in every build.
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace zuviru {
namespace {

namespace pt = boost::property_tree;

/// Boost's readers recurse, so a document nested deeper than any real one would overflow the stack.
constexpr int kDeepestNesting = 100;

constexpr std::size_t kNowhere = std::string_view::npos;

bool isJsonTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size() && depth <= kDeepestNesting; ++index) {
        const char c = text[index];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            index += c == '\\' ? 1 : 0;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

/// The index of the ">" that ends the tag that the text starts with, past any in its attributes' values.
std::size_t endOfTag(std::string_view text) {
    std::size_t index = text.find_first_of(" \t\r\n>");
    while ((index = text.find_first_of("=>", index)) != kNowhere && text[index] == '=') {
        const std::size_t quote = text.find_first_of("\"'", index);
        index = quote == kNowhere ? kNowhere : text.find(text[quote], quote + 1);
    }
    return index;
}

/// The same for any markup. A document type with definitions of its own, which no file of ours has, has no end.
std::size_t endOfMarkup(std::string_view text) {
    using Brackets = std::pair<std::string_view, std::string_view>;
    for (const auto& [opening, closing] : {Brackets{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
        if (text.starts_with(opening)) {
            const std::size_t end = text.find(closing, opening.size());
            return end == kNowhere ? kNowhere : end + closing.size() - 1;
        }
    }
    if (text.starts_with("<!")) {
        const std::size_t end = text.find('>');
        return text.substr(0, end).find('[') == kNowhere ? end : kNowhere;
    }
    return endOfTag(text);
}

bool isXmlTooDeep(std::string_view text) {
    int depth = 0;
    for (std::size_t start = 0; (start = text.find('<')) != kNowhere && depth <= kDeepestNesting;) {
        const std::size_t end = endOfMarkup(text.substr(start));
        if (end == kNowhere) {
            return true;
        }
        const std::string_view markup = text.substr(start, end + 1);
        if (markup.starts_with("</")) {
            --depth;
        } else if (!markup.starts_with("<!") && !markup.starts_with("<?") && !markup.ends_with("/>")) {
            ++depth;
        }
        text.remove_prefix(start + markup.size());
    }
    return depth > kDeepestNesting;
}

template <typename Value>
void readMember(const Tree& tree, const std::string& key, Value& out) {
    if (const Tree* member = findMember(tree, key)) {
        out = member->get_value<Value>();
    }
}

template <typename Value>
void appendElements(const Tree& tree, const std::string& key, std::vector<Value>& out) {
    if (const Tree* array = findMember(tree, key)) {
        for (const Tree::value_type& element : *array) {
            out.push_back(element.second.get_value<Value>());
        }
    }
}

StringMap textsOf(const Tree& tree) {
    StringMap texts;
    for (const auto& [name, child] : tree) {
        texts[name] = child.data();
    }
    return texts;
}

} // namespace

Tree parseJson(const std::string& text) {
    if (isJsonTooDeep(text)) {
        throw pt::json_parser_error("nested too deeply", "", 0);
    }
    Tree tree;
    if (!text.empty()) {
        std::istringstream stream(text);
        pt::read_json(stream, tree);
    }
    return tree;
}

std::string writeJson(const Tree& tree) {
    std::ostringstream stream;
    pt::write_json(stream, tree, /*pretty=*/true);
    return stream.str();
}

std::optional<Tree> parseXml(const std::string& text) {
    if (isXmlTooDeep(text)) {
        return std::nullopt;
    }
    try {
        Tree tree;
        std::istringstream stream(text);
        pt::read_xml(stream, tree);
        return tree;
    } catch (const pt::ptree_error&) {
        return std::nullopt;
    }
}

StringMap xmlToMap(const std::string& text) {
    const Tree document = parseXml(text).value_or(Tree());
    const Tree* root = findMember(document, "root");
    StringMap texts = root ? textsOf(*root) : StringMap();
    std::erase_if(texts, [](const auto& entry) { return entry.first.starts_with('<'); }); // Comments and attributes.
    return texts;
}

std::string writeXml(const Tree& tree) {
    std::ostringstream stream;
    pt::write_xml(stream, tree, pt::xml_writer_make_settings<std::string>(' ', 4));
    return stream.str();
}

const Tree* findMember(const Tree& tree, const std::string& key) {
    const auto member = tree.find(key);
    return member == tree.not_found() ? nullptr : &member->second;
}

void getJsonString(const Tree& tree, const std::string& key, std::string& out) {
    readMember(tree, key, out);
}

void getJsonInt(const Tree& tree, const std::string& key, int& out) {
    readMember(tree, key, out);
}

void getJsonStringArray(const Tree& tree, const std::string& key, std::vector<std::string>& out) {
    appendElements(tree, key, out);
}

void getJsonIntArray(const Tree& tree, const std::string& key, std::vector<int>& out) {
    appendElements(tree, key, out);
}

StringMap jsonToMap(const std::string& text) {
    return textsOf(parseJson(text));
}

} // namespace zuviru
