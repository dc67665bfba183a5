#include "sdk/core/Http.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace zuviru::http {
namespace {

using support::LoopbackServer;

void expectNoReply(const response& result) {
    EXPECT_EQ(result.status, kNoReply);
    EXPECT_EQ(result.body, "");
    EXPECT_NE(result.messages[0], "");
}

TEST(Http, SendsWhatItIsGivenUnchanged) {
    LoopbackServer server;
    server.on("/a", {.status = 418, .body = "tea"});
    const std::string bytes("x\0y", 3);

    const response result = getSync(server.origin() + "/a?value=ab+/c==");
    postSync(server.origin() + "/a", bytes, {.header = "content-type:application/octet-stream"});
    postSync(server.origin() + "/a", "");

    EXPECT_EQ(result.status, 418);
    EXPECT_EQ(result.body, "tea");
    const auto requests = server.waitForRequests(3);
    EXPECT_EQ(requests[0].query, "value=ab+/c==");
    EXPECT_EQ(requests[1].body, bytes);
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[2].method, "POST");
}

TEST(Http, FollowsRedirectsButOnlyWithinHttp) {
    support::writeDataFile("secret", "secret");
    const std::string file = "file://" + support::dataFolder() + "secret";
    LoopbackServer server;
    server.on("/here", {.body = "arrived"});
    server.on("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    server.on("/escape", {.status = 302, .headers = {{"Location", file}}});
    server.on("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    EXPECT_EQ(getSync(server.origin() + "/moved").body, "arrived");
    for (const std::string& url : {file, server.origin() + "/escape", server.origin() + "/loop", std::string()}) {
        SCOPED_TRACE(url);
        expectNoReply(getSync(url));
    }
}

TEST(Http, GivesUpOnAReplyThatIsTooLongOrTooLate) {
    LoopbackServer server;
    // As text, the server compresses it to far less than the limit.
    server.on("/", {.body = std::string(100'001, 'x'), .headers = {{"Content-Type", "text/plain"}}});
    EXPECT_EQ(getSync(server.origin(), {.maxReplySize = 100'001}).body.size(), 100'001u);
    expectNoReply(getSync(server.origin(), {.maxReplySize = 100'000}));

    server.holdReplies();
    expectNoReply(getSync(server.origin(), {.timeout = 1}));
}

TEST(Http, VerifiesTheCertificateAndItsHost) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    server.on("/", {.body = "private"});
    expectNoReply(getSync(server.origin()));

    server.trustCertificate();
    expectNoReply(getSync("https://localhost" + server.origin().substr(server.origin().rfind(':'))));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(getSync(server.origin()).body, "private");
}

TEST(Http, TheAsynchronousFormsAnswerOnTheMainThread) {
    support::becomeMainThread();
    LoopbackServer server;
    server.on("/", [](const support::Request& request) { return support::Reply{.body = request.method}; });
    std::multiset<std::string> bodies;
    const auto collect = [&](const response& result) { bodies.insert(result.body); };

    get(server.origin(), collect);
    post(server.origin(), "body", collect);
    server.waitForRequests(2);
    EXPECT_TRUE(bodies.empty());
    support::settle();
    EXPECT_EQ(bodies, (std::multiset<std::string>{"GET", "POST"}));
}

} // namespace
} // namespace zuviru::http
