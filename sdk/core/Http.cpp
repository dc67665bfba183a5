#include "sdk/core/Http.h"

#include "sdk/core/Crypto.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Settings.h"
#include "sdk/core/ThreadPool.h"

#include <chrono>
#include <memory>

#include <curl/curl.h>

namespace zuviru::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Reply {
    std::size_t maxSize = 0;
    std::string body;
};

std::size_t appendToReply(const char* bytes, std::size_t /*always1*/, std::size_t count, Reply* reply) noexcept {
    if (count > reply->maxSize - reply->body.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    reply->body.append(bytes, count);
    return count;
}

/// libcurl is started once and never cleaned up: requests may be in flight when the process ends.
Transfer newTransfer() {
    startCrypto();
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return {started ? curl_easy_init() : nullptr, curl_easy_cleanup};
}

void makeSafe(CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    if (const std::string authorities = Settings::get(Setting::CertificateFile); !authorities.empty()) {
        curl_easy_setopt(transfer, CURLOPT_CAINFO, authorities.c_str());
    }
}

/// A null body makes it a GET.
response exchange(const std::string& url, const std::string* body, const options& settings) {
    if (url.empty()) {
        return {.messages = {"No server is set"}};
    }
    const Transfer owner = newTransfer();
    CURL* transfer = owner.get();
    if (!transfer) {
        return {.messages = {curl_easy_strerror(CURLE_FAILED_INIT)}};
    }
    const HeaderList headers(settings.header.empty() ? nullptr : curl_slist_append(nullptr, settings.header.c_str()),
                             curl_slist_free_all);
    Reply reply{.maxSize = settings.maxReplySize};

    makeSafe(transfer);
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, long{settings.timeout});
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, long{settings.connectTimeout});
    curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToReply);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &reply);
    if (body) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    if (const CURLcode failure = curl_easy_perform(transfer); failure != CURLE_OK) {
        return {.messages = {curl_easy_strerror(failure)}};
    }
    long status = kNoReply;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(reply.body)};
}

response timedExchange(const std::string& url, const std::string* body, const options& settings) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    response result = exchange(url, body, settings);
    result.elapsedMilliseconds = duration_cast<milliseconds>(steady_clock::now() - start).count();
    return result;
}

void inBackground(std::function<response()> request, callback onResponse) {
    ThreadPool::getInstance()->addTask([request = std::move(request), onResponse = std::move(onResponse)]() mutable {
        // The callback is moved on, so that what it holds is released on the thread that it belongs to.
        runOnMainThread([result = request(), deliver = std::move(onResponse)] {
            if (deliver) {
                deliver(result);
            }
        });
    });
}

} // namespace

response getSync(const std::string& url, const options& settings) {
    return timedExchange(url, nullptr, settings);
}

response postSync(const std::string& url, const std::string& body, const options& settings) {
    return timedExchange(url, &body, settings);
}

void get(std::string url, callback onResponse, options settings) {
    inBackground([url = std::move(url), settings = std::move(settings)] { return getSync(url, settings); },
                 std::move(onResponse));
}

void post(std::string url, std::string body, callback onResponse, options settings) {
    inBackground([url = std::move(url), body = std::move(body),
                  settings = std::move(settings)] { return postSync(url, body, settings); },
                 std::move(onResponse));
}

} // namespace zuviru::http
