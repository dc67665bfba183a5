#include "sdk/core/Http.h"

#include "sdk/core/Crypto.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Settings.h"
#include "sdk/core/ThreadPool.h"

#include <chrono>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <dlfcn.h>

namespace zuviru::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;

/// libcurl, with what it loads in turn, is much of what the game would load before its first frame, and most players
/// never ask for a server. So it is loaded at the first request, and then started once and never cleaned up: requests
/// may be in flight when the process ends.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

template <typename Function>
bool find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

std::optional<Curl> loadCurl() {
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    Curl curl;
    const bool found =
        library && find(library, "curl_global_init", curl.globalInit) && find(library, "curl_easy_init", curl.init) &&
        find(library, "curl_easy_cleanup", curl.cleanup) && find(library, "curl_easy_setopt", curl.setopt) &&
        find(library, "curl_easy_perform", curl.perform) && find(library, "curl_easy_getinfo", curl.getinfo) &&
        find(library, "curl_easy_strerror", curl.strerror) && find(library, "curl_slist_append", curl.slistAppend) &&
        find(library, "curl_slist_free_all", curl.slistFreeAll);
    if (!found || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return std::nullopt;
    }
    return curl;
}

/// Null when libcurl cannot be loaded or started.
const Curl* loadedCurl() {
    static const std::optional<Curl> loaded = loadCurl();
    return loaded ? &*loaded : nullptr;
}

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

void makeSafe(const Curl& curl, CURL* transfer) {
    curl.setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl.setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl.setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl.setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    if (const std::string authorities = Settings::get(Setting::CertificateFile); !authorities.empty()) {
        curl.setopt(transfer, CURLOPT_CAINFO, authorities.c_str());
    }
}

/// A null body makes it a GET.
response exchange(const std::string& url, const std::string* body, const options& settings) {
    if (url.empty()) {
        return {.messages = {"No server is set"}};
    }
    startCrypto();
    const Curl* curl = loadedCurl();
    if (!curl) {
        return {.messages = {"The network library cannot be started"}};
    }
    const Transfer owner(curl->init(), curl->cleanup);
    CURL* transfer = owner.get();
    if (!transfer) {
        return {.messages = {curl->strerror(CURLE_FAILED_INIT)}};
    }
    const HeaderList headers(settings.header.empty() ? nullptr : curl->slistAppend(nullptr, settings.header.c_str()),
                             curl->slistFreeAll);
    Reply reply{.maxSize = settings.maxReplySize};

    makeSafe(*curl, transfer);
    curl->setopt(transfer, CURLOPT_URL, url.c_str());
    curl->setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl->setopt(transfer, CURLOPT_TIMEOUT, long{settings.timeout});
    curl->setopt(transfer, CURLOPT_CONNECTTIMEOUT, long{settings.connectTimeout});
    curl->setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
    curl->setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl->setopt(transfer, CURLOPT_WRITEFUNCTION, appendToReply);
    curl->setopt(transfer, CURLOPT_WRITEDATA, &reply);
    if (body) {
        curl->setopt(transfer, CURLOPT_POSTFIELDS, body->data());
        curl->setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    if (const CURLcode failure = curl->perform(transfer); failure != CURLE_OK) {
        return {.messages = {curl->strerror(failure)}};
    }
    long status = kNoReply;
    curl->getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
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
