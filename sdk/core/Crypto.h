#pragma once

namespace zuviru {

/// Starts OpenSSL without its clean-up at exit, which would pull it from under the requests still in flight.
/// Called before every use of the library; only the first call does anything.
void startCrypto();

} // namespace zuviru
