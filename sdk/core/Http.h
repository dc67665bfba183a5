// The HTTP client. It speaks only http and https, verifies TLS peers, and never throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zuviru::http {

constexpr int kOk = 200;
constexpr int kNoReply = 500;

struct options {
    bool firstFlag = true;                            ///< Carried for callers; the transport does not read it.
    bool secondFlag = false;                          ///< Likewise.
    int timeout = 60;                                 ///< Seconds for the whole request.
    int connectTimeout = 30;                          ///< Seconds.
    std::string header;                               ///< One extra header line, sent when it is not empty.
    std::size_t maxReplySize = std::size_t{32} << 20; ///< A longer reply, once decoded, counts as none.
};

struct response {
    int status = kNoReply;               ///< The server's status, or `kNoReply` when the transfer failed.
    std::array<std::string, 4> messages; ///< The first says why a transfer failed; the others are the caller's.
    std::string body;
    std::int64_t elapsedMilliseconds = 0;
};

/// The blocking forms, for worker threads. An empty address fails at once, without a connection.
response getSync(const std::string& url, const options& settings = {});
response postSync(const std::string& url, const std::string& body, const options& settings = {});

using callback = std::function<void(const response&)>;

/// The asynchronous forms run on the thread pool, and deliver the response through `runOnMainThread`.
void get(std::string url, callback onResponse, options settings = {});
void post(std::string url, std::string body, callback onResponse, options settings = {});

} // namespace zuviru::http
