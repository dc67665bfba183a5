#pragma once

#include "sdk/core/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct Request {
    std::string method;
    std::string path;
    std::string query; ///< What follows the "?", exactly as it was sent.
    std::string body;
    zuviru::StringMap headers; ///< By their names in lower case.

    /// The decoded Base64 of a query that is just "value=...", as most requests have it.
    [[nodiscard]] std::string decodedValue() const;
};

struct Reply {
    int status = 200;
    std::string body;
    zuviru::StringMap headers;
};

/// A real HTTP or HTTPS server on a free port of 127.0.0.1. A path that has no reply gets 404.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    using Handler = std::function<Reply(const Request&)>;

    /// An HTTPS server has a new self-signed certificate for 127.0.0.1.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    [[nodiscard]] std::string origin() const;

    /// Makes the SDK's client trust this server's certificate.
    void trustCertificate() const;

    /// Sets what a path answers from now on. A handler runs on one of the server's threads.
    void on(const std::string& path, Reply reply);
    void on(const std::string& path, Handler handler);

    /// While it holds, requests are noted but not answered. The destructor releases them too.
    void holdReplies();
    void releaseReplies();

    /// Everything received so far, in order of arrival.
    [[nodiscard]] std::vector<Request> requests() const;

    /// Waits until `count` requests have come, and fails the test if they do not. The result has at least that many.
    std::vector<Request> waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace support
