// The one way to declare a native method. It is exported under each name of its class, takes and returns the C++
// types of JavaType.h, and lets no exception out:
//
//     #define CASH_NATIVE (com_korvand_core_kinetic_jni_CashNative, androidx_appcompat_app_nat_ql_CaNat)
//
//     ZUVIRU_NATIVE(CASH_NATIVE, void, nativeCustomerEvent, (std::string, eventId), (std::string, value)) {
//         Cash::getInstance()->customerEvent(eventId, value);
//     }
//
// A class without a second path has one name in its brackets. The body also sees `call`, a `NativeCall`.
#pragma once

#include "sdk/core/Log.h"
#include "sdk/core/jni/JavaType.h"

namespace zuviru::jni {

/// How a native was reached.
struct NativeCall {
    JNIEnv* env;
    const char* symbol; ///< The exported name.
    bool viaSecondPath;
};

namespace detail {

template <typename Result, typename... Parameters>
typename JavaType<Result>::Raw enterNative(Result (*body)(const NativeCall&, const Parameters&...),
                                           const NativeCall& call,
                                           typename JavaType<Parameters>::Raw... arguments) noexcept {
    try {
        const auto run = [&] { return body(call, JavaType<Parameters>::fromJava(call.env, arguments)...); };
        if constexpr (std::is_void_v<Result>) {
            return run();
        } else if constexpr (kIsJavaObject<Result>) {
            return JavaType<Result>::toJava(call.env, run()).release();
        } else {
            return JavaType<Result>::toJava(call.env, run());
        }
    } catch (...) {
        logCurrentException(call.symbol);
        return typename JavaType<Result>::Raw();
    }
}

} // namespace detail
} // namespace zuviru::jni

// clang-format off
#define ZUVIRU_NATIVE(classNames, Result, method, ...) \
    ZUVIRU_NATIVE_WITH_BODY(ZUVIRU_JOIN(method, __LINE__), Result, method, (__VA_ARGS__), ZUVIRU_UNWRAP classNames)

#define ZUVIRU_NATIVE_WITH_BODY(...) ZUVIRU_NATIVE_DEFINE(__VA_ARGS__)
#define ZUVIRU_NATIVE_DEFINE(body, Result, method, parameters, firstName, ...) \
    static Result body(const ::zuviru::jni::NativeCall& call ZUVIRU_EACH(ZUVIRU_CPP_PARAMETER, parameters)); \
    ZUVIRU_NATIVE_EXPORT(firstName, false, body, Result, method, parameters) \
    __VA_OPT__(ZUVIRU_NATIVE_EXPORT(__VA_ARGS__, true, body, Result, method, parameters)) \
    static Result body([[maybe_unused]] const ::zuviru::jni::NativeCall& call \
                       ZUVIRU_EACH(ZUVIRU_CPP_PARAMETER, parameters))

#define ZUVIRU_NATIVE_EXPORT(className, viaSecondPath, body, Result, method, parameters) \
    extern "C" JNIEXPORT ::zuviru::jni::JavaType<Result>::Raw JNICALL \
    Java_##className##_##method(JNIEnv* env, jclass ZUVIRU_EACH(ZUVIRU_RAW_PARAMETER, parameters)) { \
        return ::zuviru::jni::detail::enterNative(&(body), {env, __func__, viaSecondPath} \
                                                  ZUVIRU_EACH(ZUVIRU_ARGUMENT, parameters)); \
    }

#define ZUVIRU_CPP_PARAMETER(Type, name) , const Type& name
#define ZUVIRU_RAW_PARAMETER(Type, name) , ::zuviru::jni::JavaType<Type>::Raw name
#define ZUVIRU_ARGUMENT(Type, name) , name

// Applies a macro to each of up to eight (Type, name) pairs.
#define ZUVIRU_EACH(apply, pairs) ZUVIRU_EACH_OF(apply, ZUVIRU_UNWRAP pairs)
#define ZUVIRU_EACH_OF(apply, ...) __VA_OPT__(ZUVIRU_EACH_1(apply, __VA_ARGS__, ))
#define ZUVIRU_EACH_1(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_2(apply, __VA_ARGS__))
#define ZUVIRU_EACH_2(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_3(apply, __VA_ARGS__))
#define ZUVIRU_EACH_3(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_4(apply, __VA_ARGS__))
#define ZUVIRU_EACH_4(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_5(apply, __VA_ARGS__))
#define ZUVIRU_EACH_5(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_6(apply, __VA_ARGS__))
#define ZUVIRU_EACH_6(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_7(apply, __VA_ARGS__))
#define ZUVIRU_EACH_7(apply, pair, ...) apply pair __VA_OPT__(ZUVIRU_EACH_8(apply, __VA_ARGS__))
#define ZUVIRU_EACH_8(apply, pair, end) apply pair

#define ZUVIRU_UNWRAP(...) __VA_ARGS__
#define ZUVIRU_JOIN(left, right) ZUVIRU_JOIN_NOW(left, right)
#define ZUVIRU_JOIN_NOW(left, right) left##right
// clang-format on
