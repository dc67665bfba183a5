#include "game/data/XORCrypto.h"

#include "sdk/core/Files.h"

#include <cstdio>

XORCrypto* XORCrypto::instance() {
    static XORCrypto crypto;
    return &crypto;
}

std::size_t XORCrypto::encode(std::string& text, Key key) const {
    for (std::size_t at = 0; at < text.size() && !key.empty(); ++at)
        text[at] = encodeChar(text[at], key[at % key.size()]);
    return text.size();
}

std::optional<std::string> XORCrypto::encode(const char* path, std::size_t* outLength, Key key) const {
    if (!path || !outLength) {
        std::puts("Invalid parameters.");
        return std::nullopt;
    }
    std::optional<std::string> bytes = zuviru::readFile(path);
    *outLength = bytes ? encode(*bytes, key) : 0;
    return bytes;
}
