#include "sdk/core/Encoding.h"

#include "sdk/core/Crypto.h"
#include "sdk/core/Text.h"

#include <array>
#include <charconv>
#include <memory>

#include <openssl/evp.h>

namespace zuviru {
namespace {

constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kMd5Size = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> aes(Direction direction, std::string_view bytes, std::string_view key, std::string_view iv) {
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
        return std::nullopt;
    }
    startCrypto();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + kAesBlockSize, '\0');
    int size = 0;
    int lastBlockSize = 0;
    if (!context ||
        !EVP_CipherInit(context.get(), EVP_aes_128_cbc(), input(key), input(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), output(result), &size, input(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal(context.get(), output(result) + size, &lastBlockSize)) {
        return std::nullopt;
    }
    result.resize(static_cast<std::size_t>(size) + static_cast<std::size_t>(lastBlockSize));
    return result;
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    text = trimmed(text);
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const auto expectedSize = static_cast<int>(bytes.size());
    if (!text.empty() && EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size())) != expectedSize) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding); // OpenSSL decodes the padding as zeros.
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    startCrypto();
    std::array<unsigned char, kMd5Size> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string text;
    for (const unsigned char byte : digest) {
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    }
    return text;
}

std::optional<std::string> hexBytes(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        unsigned byte = 0;
        const char* pair = digits.data() + at;
        const auto [end, error] = std::from_chars(pair, pair + 2, byte, 16);
        if (error != std::errc() || end != pair + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::optional<std::string> aesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return aes(Direction::Encrypt, bytes, key, iv);
}

std::optional<std::string> aesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return aes(Direction::Decrypt, bytes, key, iv);
}

} // namespace zuviru
