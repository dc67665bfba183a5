// Base64, MD5 and AES, as the servers speak them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuviru {

/// The standard alphabet with "=" padding and no line breaks.
[[nodiscard]] std::string base64Encode(std::string_view bytes);

/// Nothing when the text is not Base64. White space at either end is ignored.
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

/// 32 lowercase hexadecimal characters.
[[nodiscard]] std::string md5Hex(std::string_view bytes);
/// The bytes that pairs of hexadecimal digits spell; nothing when the text is anything else.
[[nodiscard]] std::optional<std::string> hexBytes(std::string_view digits);

/// AES-128-CBC with PKCS #7 padding. Nothing when the key or the vector is not 16 bytes, or the bytes do not decrypt.
[[nodiscard]] std::optional<std::string> aesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv);
[[nodiscard]] std::optional<std::string> aesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv);

} // namespace zuviru
