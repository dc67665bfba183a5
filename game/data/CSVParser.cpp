/*
 * Cuts a file into rows of fields, and single fields into lists of values. The constructor splits
 * the content at line feeds, and `fieldsOf` takes each line apart by calling `takeField` until
 * nothing is left. The plain list parsers remove brackets, cut at the separator and convert each
 * piece; the grouped ones cut at the closing parentheses first and hand each group to a plain one.
 * The list parsers are static and do not touch the rows.
 */
#include "game/data/CSVParser.h"

#include "game/data/TableReaders.h"
#include "sdk/core/Text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr auto kNowhere = std::string_view::npos;

/// The pieces between separators. A separator at the end closes the last piece and starts no new one.
std::vector<std::string> cutAt(std::string_view text, char separator) {
    std::vector<std::string> pieces = zuviru::splitString(text, {&separator, 1});
    if (text.ends_with(separator))
        pieces.pop_back();
    return pieces;
}

// The element type is whatever `convert` returns, so this builds lists of numbers as well as lists
// of lists.
template <typename Convert>
auto convertEach(const std::vector<std::string>& items, Convert convert) {
    std::vector<decltype(convert(std::string()))> converted;
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

std::string without(std::string text, std::string_view characters) {
    std::erase_if(text, [characters](char character) { return characters.find(character) != kNowhere; });
    return text;
}

/// Takes the first field and its separator off `line`.
std::string_view takeField(std::string_view& line) {
    const bool quoted = line.starts_with('"');
    if (quoted)
        line.remove_prefix(1);
    // A quoted field runs to the next quote, so commas inside belong to it: "a,b" in quotes,
    // followed by ,c gives a,b and leaves c.
    std::size_t end = line.find(quoted ? '"' : ',');
    if (end == kNowhere)
        end = quoted && !line.empty() ? line.size() - 1 : line.size();
    const std::string_view field = line.substr(0, end);
    // Two characters follow a quoted field, the quote and the comma, and one follows a plain
    // field. The last field has no comma, hence the limit to what is left.
    line.remove_prefix(std::min(end + (quoted ? 2 : 1), line.size()));
    return field;
}

CSVParser::Row fieldsOf(std::string_view line) {
    // Lines are cut at the line feed alone, so a Windows line end leaves its carriage return here.
    // It has to go before the test for a final comma.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Noted now, because the loop uses the line up. For "a,b," it takes a and b and is then at the
    // end, so the empty third field is added afterwards.
    const bool endsWithEmptyField = line.ends_with(',');
    CSVParser::Row fields;
    while (!line.empty())
        fields.emplace_back(takeField(line));
    if (endsWithEmptyField)
        fields.emplace_back();
    return fields;
}

template <typename ParseList>
auto groupsOf(const std::string& text, ParseList parseList) {
    // "{(1,2),(3,4)}" is cut into "(1,2" and ",(3,4". The comma in front must go, or the second
    // group would start with an empty item; `parseList` removes the parenthesis that opens each
    // group.
    return convertEach(cutAt(without(text, "{}"), ')'), [parseList](const std::string& group) {
        return parseList(group.starts_with(',') ? group.substr(1) : group, ',');
    });
}

} // namespace

CSVParser::CSVParser(const std::string& file) {
    std::string content = kz::readDataFile(file);
    // Left in place, the mark would become part of the first field.
    if (content.size() > kByteOrderMark.size() && content.starts_with(kByteOrderMark))
        content.erase(0, kByteOrderMark.size());
    for (const std::string& line : cutAt(content, '\n')) {
        // Empty lines add no row, so the rows after them move up. A line with just a carriage
        // return is not empty and gives a row without fields.
        if (!line.empty())
            mRows.push_back(fieldsOf(line));
    }
}

const CSVParser::Row* CSVParser::operator[](int index) const {
    // The pointer leads into the parser's own rows, so it must not be used after the parser is
    // gone.
    return index >= 0 && index < std::ssize(mRows) ? &mRows[index] : nullptr;
}

std::string& CSVParser::TrimString(std::string& text) {
    for (const char* characters : {"\r\n", "\r"}) {
        if (const std::size_t at = text.find_first_of(characters); at != kNowhere)
            text.erase(at, 1);
    }
    return text;
}

std::string CSVParser::replaceAllChar(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` is found at every position, so the loop below would not end.
    if (from.empty())
        return text;
    // Starting over catches matches that a replacement creates: removing "ab" from "aabb" leaves
    // "ab", which goes too. If `to` contains `from`, the search goes on behind the inserted text
    // instead.
    const bool searchesAgain = to.find(from) == kNowhere;
    for (std::size_t at = text.find(from); at != kNowhere; at = text.find(from, searchesAgain ? 0 : at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string CSVParser::replaceInvalidChar(std::string text) {
    text = without(std::move(text), "{()}[]");
    return TrimString(text);
}

std::vector<int> CSVParser::getIntArrayByString(const std::string& text, char separator) {
    return convertEach(getStringArrayByString(text, separator), zuviru::stringToValue<int>);
}

std::vector<float> CSVParser::getFloatArrayByString(const std::string& text, char separator) {
    return convertEach(getStringArrayByString(text, separator), zuviru::stringToValue<float>);
}

std::vector<std::string> CSVParser::getStringArrayByString(const std::string& text, char separator) {
    return cutAt(replaceInvalidChar(text), separator);
}

std::vector<std::string> CSVParser::getStringArrayByStringEx(const std::string& text, char separator) {
    std::vector<std::string> items = getStringArrayByString(text, separator);
    if (text.ends_with(separator))
        items.emplace_back();
    return items;
}

std::vector<std::vector<int>> CSVParser::getIntVectorsByString(const std::string& text) {
    return groupsOf(text, getIntArrayByString);
}

std::vector<std::vector<float>> CSVParser::getFloatVectorsByString(const std::string& text) {
    return groupsOf(text, getFloatArrayByString);
}

std::vector<std::vector<std::string>> CSVParser::getStringVectorsByString(const std::string& text) {
    return groupsOf(text, getStringArrayByString);
}

std::vector<int> CSVParser::getIdsByString(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& item : cutAt(text, '|')) {
        const std::size_t joint = item.find('_');
        const int count = zuviru::stringToValue<int>(joint == kNowhere ? item : item.substr(joint + 1));
        // The id is read from the whole item, as the conversion stops at the underscore. A
        // negative count is raised to 0, because `insert` would take it as a huge unsigned one.
        ids.insert(ids.end(), std::max(count, 0), zuviru::stringToValue<int>(item));
    }
    return ids;
}
