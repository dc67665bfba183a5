#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

/// Scrambles bytes with a repeating key, so that stored values cannot be read or edited at a glance. It keeps no
/// secret. Only the low byte of each of the key's entries takes part; decoding is the same operation as encoding.
class XORCrypto {
public:
    using Key = std::span<const int>;

    static XORCrypto* instance();

    [[nodiscard]] char encodeChar(char character, int key) const { return static_cast<char>(character ^ key); }
    [[nodiscard]] char decodeChar(char character, int key) const { return encodeChar(character, key); }

    /// Scrambles `text` in place and returns its length.
    std::size_t encode(std::string& text, Key key) const;
    std::size_t decode(std::string& text, Key key) const { return encode(text, key); }

    /// The scrambled content of the file at `path`, whose size goes to `outLength`; nothing when it cannot be read.
    [[nodiscard]] std::optional<std::string> encode(const char* path, std::size_t* outLength, Key key) const;
    [[nodiscard]] std::optional<std::string> decode(const char* path, std::size_t* outLength, Key key) const {
        return encode(path, outLength, key);
    }
};
