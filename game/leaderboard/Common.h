#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text as the game's servers write and read it. Their dialect of URL encoding is not the standard one.
class Common {
public:
    /// Escapes only blanks and bytes of 128 and above.
    [[nodiscard]] static std::string UrlEncode(std::string_view text);
    /// Leaves the escapes of letters, digits and the punctuation that an address may hold as they are.
    [[nodiscard]] static std::string UrlDecode(std::string_view text);

    /// Appends the pieces between any of the separators. No piece is empty.
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces);

    /// The standard encoding, after which a text cannot be taken for anything but one value of a query.
    [[nodiscard]] static std::string escapeQueryValue(std::string_view text);
    /// As much of a UTF-8 text as fits in that many bytes, in whole characters.
    [[nodiscard]] static std::string cutToBytes(std::string_view text, std::size_t most);
};
