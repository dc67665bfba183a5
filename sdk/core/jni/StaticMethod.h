// Typed calls of static Java methods, on the calling thread. The signature follows from the C++ types of JavaType.h.
// A call that cannot be made is skipped, a Java exception is cleared, and every local reference is released.
//
// A bridge looks its methods up once:
//
//     constinit jni::JavaClass bridge("com/korvand/social/SocialManagerNative");
//     constinit jni::StaticMethod<bool(int)> isLogined(bridge, "isLogined");
//     isLogined.resolve();
//     isLogined(agent).value_or(false);
//
// A rare call looks its method up as it goes:
//
//     jni::callStatic<bool>(kPayManagerNative, "openMarket", packageName).value_or(false);
#pragma once

#include "sdk/core/Log.h"
#include "sdk/core/jni/JavaType.h"

#include <atomic>
#include <optional>

namespace zuviru::jni {

/// What a call gives: the method's result, or nothing when it was skipped or threw. For a void method, whether it ran.
template <typename Result>
using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;

namespace detail {

[[nodiscard]] jmethodID findStaticMethod(JNIEnv* env, jclass type, const char* name, const std::string& signature);

template <typename Result, typename... Parameters>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += JavaType<Parameters>::kSignature), ...);
    return signature.append(")").append(JavaType<Result>::kSignature);
}

template <typename Converted>
auto rawOf(const Converted& value) {
    if constexpr (std::is_arithmetic_v<Converted>) {
        return value;
    } else {
        return value.get();
    }
}

template <typename Result, typename... Converted>
Outcome<Result> invoke(JNIEnv* env, jclass type, jmethodID method, const Converted&... arguments) {
    if (!((std::is_arithmetic_v<Converted> || static_cast<bool>(arguments)) && ...)) {
        return {};
    }
    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethod(type, method, rawOf(arguments)...);
        return !clearException(env);
    } else {
        const auto raw = (env->*JavaType<Result>::kCall)(type, method, rawOf(arguments)...);
        if (clearException(env)) {
            return std::nullopt;
        }
        if constexpr (kIsJavaObject<Result>) {
            return JavaType<Result>::fromJava(env, LocalRef<>(env, raw).get());
        } else {
            return JavaType<Result>::fromJava(env, raw);
        }
    }
}

/// A string literal crosses as a string.
template <typename T>
using Crossing = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

} // namespace detail

/// A Java class that, once found under either of its paths, is kept for the life of the process.
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : mPath(path) {}

    /// Looks the class up unless it is known already, and says whether it is. Safe to repeat, from any thread.
    bool resolve();

    /// Null until it is resolved.
    [[nodiscard]] jclass get() const { return mClass.load(); }

private:
    const char* mPath;
    std::atomic<jclass> mClass = nullptr;
};

template <typename Signature>
class StaticMethod;

/// A method that is looked up once. Until it has been resolved, calls are skipped.
template <typename Result, typename... Parameters>
class StaticMethod<Result(Parameters...)> {
public:
    constexpr StaticMethod(JavaClass& owner, const char* name) : mOwner(owner), mName(name) {}

    /// Looks the method up, and its class too, and says whether it exists. Safe to repeat, from any thread.
    bool resolve() {
        if (JNIEnv* env = getEnv(); env && mOwner.resolve()) {
            mId = detail::findStaticMethod(env, mOwner.get(), mName, detail::signatureOf<Result, Parameters...>());
        }
        return id() != nullptr;
    }

    [[nodiscard]] const char* name() const { return mName; }

    /// The method's id, for log lines; null until it is resolved.
    [[nodiscard]] void* id() const { return mId.load(); }

    /// Whether a call from this thread would reach Java.
    [[nodiscard]] bool isCallable() const { return id() && getEnv(); }

    Outcome<Result> operator()(const Parameters&... arguments) const {
        const jmethodID method = mId.load();
        JNIEnv* env = method ? getEnv() : nullptr;
        if (!env) {
            return {};
        }
        return detail::invoke<Result>(env, mOwner.get(), method, JavaType<Parameters>::toJava(env, arguments)...);
    }

private:
    JavaClass& mOwner;
    const char* mName;
    std::atomic<jmethodID> mId = nullptr;
};

/// Resolves each of the methods, in order.
template <typename... Methods>
void resolveAll(Methods&... methods) {
    (methods.resolve(), ...);
}

/// The same, and writes each method's id to the log.
template <typename... Methods>
void resolveAndLog(const char* tag, Methods&... methods) {
    resolveAll(methods...);
    (logPrintTag(tag, "jmethodID_%s = %p", methods.name(), methods.id()), ...);
}

/// Looks the method up and calls it.
template <typename Result = void, typename... Arguments>
Outcome<Result> callStatic(const char* classPath, const char* name, const Arguments&... arguments) {
    JNIEnv* env = getEnv();
    const LocalRef<jclass> type = env ? findClass(env, classPath) : LocalRef<jclass>();
    if (!type) {
        return {};
    }
    const jmethodID method =
        detail::findStaticMethod(env, type.get(), name, detail::signatureOf<Result, detail::Crossing<Arguments>...>());
    if (!method) {
        return {};
    }
    return detail::invoke<Result>(env, type.get(), method,
                                  JavaType<detail::Crossing<Arguments>>::toJava(env, arguments)...);
}

} // namespace zuviru::jni
