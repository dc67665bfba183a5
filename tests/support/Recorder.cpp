// The native half of java/Recorder.java.

#include "tests/support/Jvm.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/Native.h"

#include <map>

namespace support::java {
namespace {

/// A verb that Recorder.java knows, followed by its texts; empty for "no answer".
using Response = std::vector<std::string>;
using Responder = std::function<Response(const Arguments&)>;

struct Call {
    std::string method;
    Arguments arguments;
};

// What the test reads and what it sets, under one guard, since Java may call from several threads.
struct Recording {
    std::vector<Call> calls;
    std::map<std::string, Responder> responders;
};

// Built at the first use, so that answers can be set before the VM starts.
zuviru::Guarded<Recording>& recording() {
    static zuviru::NeverDestroyed<zuviru::Guarded<Recording>> instance;
    return *instance;
}

// Hands out a copy, so callers go through the calls without keeping the guard.
std::vector<Call> allCalls() {
    return recording().with([](const Recording& state) { return state.calls; });
}

// Replaces whatever the method had before, be it an answer, a map, a function or a throw.
void respondWith(const std::string& method, Responder responder) {
    recording().with([&](Recording& state) { state.responders[method] = std::move(responder); });
}

std::string describe(const Call& call) {
    std::string text = call.method + "(";
    for (const std::string& argument : call.arguments) {
        // Comparing addresses finds the first argument, which gets no comma: "1" and "2" for "A.b"
        // give "A.b(1, 2)", and no arguments give "A.b()".
        text += (&argument == call.arguments.data() ? "" : ", ") + argument;
    }
    return text + ")";
}

} // namespace

ZUVIRU_NATIVE((support_Recorder), Response, record, (std::string, method), (Arguments, arguments)) {
    // Noting the call and finding its responder happen under one guard, but the responder runs
    // after it is released. It may therefore call back into the library and cause further calls to
    // be recorded, which then come after this one.
    const Responder responder = recording().with([&](Recording& state) {
        state.calls.push_back({method, arguments});
        return state.responders[method];
    });
    // A method without an answer has an empty responder, and its empty response means "no answer"
    // to Java.
    return responder ? responder(arguments) : Response();
}

std::vector<std::string> calls(const std::string& prefix) {
    std::vector<std::string> texts;
    for (const Call& call : allCalls()) {
        // An empty prefix matches every call, while `argumentsOf` wants the exact method name.
        if (call.method.starts_with(prefix)) {
            texts.push_back(describe(call));
        }
    }
    return texts;
}

std::vector<Arguments> argumentsOf(const std::string& method) {
    std::vector<Arguments> arguments;
    for (const Call& call : allCalls()) {
        if (call.method == method) {
            arguments.push_back(call.arguments);
        }
    }
    return arguments;
}

void forgetCalls() {
    // The responders stay, which `startPhone` relies on: it sets its answers before `startJvm`
    // gets here.
    recording().with([](Recording& state) { state.calls.clear(); });
}

void answer(const std::string& method, const std::string& value) {
    answerWith(method, [value](const Arguments&) { return value; });
}

void answerMap(const std::string& method, const zuviru::StringMap& map) {
    // Keys and values alternate after the verb: {a=1, b=2} becomes "return", "a", "1", "b", "2".
    Response response{"return"};
    for (const auto& [key, value] : map) {
        response.insert(response.end(), {key, value});
    }
    respondWith(method, [response](const Arguments&) { return response; });
}

void answerWith(const std::string& method, std::function<std::string(const Arguments&)> function) {
    respondWith(method, [function = std::move(function)](const Arguments& arguments) {
        return Response{"return", function(arguments)};
    });
}

void makeThrow(const std::string& method) {
    // The verb stands alone, without a text.
    respondWith(method, [](const Arguments&) { return Response{"throw"}; });
}

} // namespace support::java
