/*
 * Wraps the SDK's synchronous GET and POST so that a caller gets just a string, with a minute each
 * for connecting and for the request.
 */
#include "game/data/HttpWorker.h"

#include "sdk/core/Http.h"

namespace {

zuviru::http::options patientOptions() {
    constexpr int kSeconds = 60;
    return {.timeout = kSeconds, .connectTimeout = kSeconds};
}

/// A transfer that broke off may have left part of a body.
std::string bodyOf(zuviru::http::response reply) {
    // Only the transfer's message decides, so the page of a 404 reply is still returned.
    const bool transferFailed = !reply.messages.front().empty();
    return transferFailed ? std::string() : std::move(reply.body);
}

} // namespace

std::string HttpWorker::http_get(const char* url) {
    return bodyOf(zuviru::http::getSync(url, patientOptions()));
}

std::string HttpWorker::http_post(const char* url, const char* body, int length) {
    // A negative length would turn into a huge size, so it gives an empty body, as a null pointer
    // does.
    const std::string content = body && length > 0 ? std::string(body, length) : std::string();
    return bodyOf(zuviru::http::postSync(url, content, patientOptions()));
}
