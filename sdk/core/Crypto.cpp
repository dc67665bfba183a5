#include "sdk/core/Crypto.h"

#include <openssl/crypto.h>

namespace zuviru {

void startCrypto() {
    [[maybe_unused]] static const int started = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

} // namespace zuviru
