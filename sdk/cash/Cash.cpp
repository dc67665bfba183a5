// Posting a request, and delivering its result.

#include "sdk/cash/Cash.h"

#include "sdk/core/Http.h"
#include "sdk/core/Json.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/jni/JniHelper.h"
#include "sdk/core/jni/StaticMethod.h"

namespace zuviru {
namespace {

constinit jni::JavaClass cashNative("com/korvand/core/kinetic/jni/CashNative");
constinit jni::StaticMethod<void(std::string, int, int)> responseCashCallBack(cashNative, "responseCashCallBack");

struct Reply {
    std::string text;
    Tree tree;
    std::optional<int> error; ///< Nothing when the reply is of no use.
};

Reply readReply(const http::response& response) {
    if (response.status != http::kOk || response.body.empty()) {
        logPrint("Cash  Reporter net error");
        return {};
    }
    logPrint("Cash  Reporter success  body = %s ", response.body.c_str());
    Reply reply{.text = response.body};
    try {
        reply.tree = parseJson(reply.text);
        reply.error = reply.tree.get<int>("error");
    } catch (const boost::property_tree::ptree_error& error) {
        logPrint("Cash  Reporter unusable reply: %s", error.what());
    }
    return reply;
}

void post(const std::string& url, const std::string& body, http::options options, std::function<void(Reply)> onReply) {
    logPrint("Cash  Reporter   url = %s", url.c_str()); // The body may hold an access token.
    ThreadPool::getInstance()->addTask([url, body, options = std::move(options), onReply = std::move(onReply)] {
        onReply(readReply(http::postSync(url, body, options)));
    });
}

void deliver(const Reply& reply, const Cash::ReplyCallback& callback) {
    if (callback) {
        const std::string message = reply.error ? reply.tree.get("errmsg", reply.tree.get("msg", "")) : "";
        callback(reply.error.value_or(Cash::kNoCode), message, reply.tree);
    }
}

} // namespace

Cash* Cash::getInstance() {
    static NeverDestroyed<Cash> instance;
    return instance.get();
}

void Cash::initJavaClass() {
    cashNative.resolve();
}

void Cash::report(const std::string& url, const std::string& body, int type) {
    report(url, body, type, nullptr);
}

void Cash::report(const std::string& url, const std::string& body, ReplyCallback callback) {
    post(url, body, {}, [callback = std::move(callback)](const Reply& reply) { deliver(reply, callback); });
}

void Cash::report(const std::string& url, const std::string& body, int type, ReplyCallback callback) {
    const auto onReply = [this, type, callback = std::move(callback)](const Reply& reply) {
        if (reply.error) {
            responseCallBack(reply.text, *reply.error == 0 ? kAccepted : kRefused, type);
        } else {
            responseCallBack("net error", kNoUsableReply, type);
        }
        deliver(reply, callback);
    };
    post(url, body, {.header = "content-type:application/octet-stream"}, onReply);
}

void Cash::setResponseCallBack(const ResultCallback& callback) {
    if (callback) {
        mResultCallback.set(callback);
    }
}

void Cash::responseCallBack(const std::string& reply, int status, int type) {
    if (const ResultCallback callback = mResultCallback.take()) {
        callback(reply, status, type);
    } else if (!jni::getJavaVM()) {
        logPrint("g_JVM = nullptr!!!");
    } else if (const jni::ThreadAttachment attachment; !attachment.env()) {
        logPrint("Cash::responseCallBack AttachCurrentThread Failed: %d", static_cast<int>(attachment.code()));
    } else if (cashNative.get() && responseCashCallBack.resolve()) {
        responseCashCallBack(reply, status, type);
    }
}

void Cash::parseCashConfig(const Tree& reply) {
    mRecords.with([&](CashRecords& records) { records.read(reply); });
}

} // namespace zuviru
