/*
 * Runs a real web server on a loopback port within the test process. Each request passes through
 * `State::serve`, which notes it, waits while replies are held, and then asks the handler of its
 * path. The test's thread and the server's threads share that state, so handlers and requests sit
 * behind guards and the holding flag is atomic.
 */
#include "tests/support/LoopbackServer.h"

#include "sdk/core/Crypto.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Guarded.h"
#include "sdk/core/Settings.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kCertificateLifeSeconds = 3600;

// Makes the OpenSSL free function part of the pointer's type, so that each object is freed on
// every way out.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::unique_ptr<httplib::Server> newHttpsServer(const std::string& certificateFile) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The issuer equals the subject, which makes the certificate self-signed. Clients therefore
    // have to be given the certificate itself.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now to an hour after, so that it is already valid at the first
    // connection.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateLifeSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateLifeSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, as the signature covers the name, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // Freed on return, which closes the file, so the certificate is complete on disk before a
    // client can load it.
    const Owned<BIO, BIO_free> file(BIO_new_file(certificateFile.c_str(), "w"));
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

Request noteOf(const httplib::Request& received) {
    // Cut from the raw target, so that escapes stay as sent: "/a?value=x%3D" has the query
    // "value=x%3D".
    const std::size_t mark = received.target.find('?');
    Request request{.method = received.method,
                    .path = received.path,
                    .query = mark == std::string::npos ? "" : received.target.substr(mark + 1),
                    .body = received.body};
    for (const auto& [name, value] : received.headers) {
        request.headers[zuviru::toLower(name)] = value;
    }
    return request;
}

} // namespace

std::string Request::decodedValue() const {
    // Another kind of query and invalid Base64 both give an empty string.
    constexpr std::string_view kPrefix = "value=";
    return query.starts_with(kPrefix) ? zuviru::base64Decode(query.substr(kPrefix.size())).value_or("") : "";
}

struct LoopbackServer::State {
    void serve(const httplib::Request& received, httplib::Response& response) {
        const Request request = noteOf(received);
        // Noted before the wait, so that `waitForRequests` sees a request whose reply is still
        // held.
        requests.with([&](auto& all) { all.push_back(request); });
        holding.wait(true);
        // The handler is taken out of the guard and runs afterwards, so it may itself call `on`. A
        // path without one yields an empty function, hence the 404. The lookup follows the wait,
        // so a handler set while replies are held still counts.
        const Handler handler = handlers.with([&](auto& all) { return all[request.path]; });
        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    std::string origin;
    std::string certificateFile;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::atomic<bool> holding = false;
    zuviru::Guarded<std::map<std::string, Handler>> handlers;
    zuviru::Guarded<std::vector<Request>> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : mState(std::make_unique<State>()) {
    // Gives each server of the process its own certificate file: certificate1.pem,
    // certificate2.pem and so on, beside the data folder.
    static int serverCount = 0;
    zuviru::startCrypto();
    State& state = *mState;
    state.certificateFile = dataFolder() + "../certificate" + std::to_string(++serverCount) + ".pem";
    state.server =
        scheme == Scheme::Https ? newHttpsServer(state.certificateFile) : std::make_unique<httplib::Server>();

    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.serve(request, response);
    };
    // One request per connection, so no idle connection keeps a server thread busy when the server
    // stops.
    state.server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    const int port = state.server->bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    state.origin = (scheme == Scheme::Https ? "https://" : "http://") + std::string(kHost) + ":" + std::to_string(port);
    state.listener = std::thread([&state] { state.server->listen_after_bind(); });
    // `stop` has an effect only on a running server. Without this wait, a quick destructor could
    // stop too early and then join a thread that goes on listening.
    EXPECT_TRUE(eventually([&state] { return state.server->is_running(); }));
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a thread still waiting in `serve` would keep the listener from ending, and
    // the join would hang.
    releaseReplies();
    mState->server->stop();
    mState->listener.join();
}

std::string LoopbackServer::origin() const {
    return mState->origin;
}

void LoopbackServer::trustCertificate() const {
    zuviru::Settings::set(zuviru::Setting::CertificateFile, mState->certificateFile);
}

void LoopbackServer::on(const std::string& path, Reply reply) {
    on(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    mState->handlers.with([&](auto& all) { all[path] = std::move(handler); });
}

void LoopbackServer::holdReplies() {
    mState->holding = true;
}

void LoopbackServer::releaseReplies() {
    mState->holding = false;
    // The flag changes before the call, since woken threads look at it again and would go back to
    // sleep.
    mState->holding.notify_all();
}

std::vector<Request> LoopbackServer::requests() const {
    return mState->requests.get();
}

std::vector<Request> LoopbackServer::waitForRequests(std::size_t count) const {
    EXPECT_TRUE(eventually([&] { return requests().size() >= count; })) << "Expected " << count << " requests";
    std::vector<Request> received = requests();
    // Pads with empty requests after a timeout, so that a test may still index up to `count`. With
    // one of three received, two empty ones follow; extra requests are never cut.
    received.resize(std::max(received.size(), count));
    return received;
}

} // namespace support
