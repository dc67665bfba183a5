#pragma once

#include "sdk/core/jni/JniHelper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuviru::jni {

/// How a C++ type crosses into Java: its signature, its raw JNI type, the conversions, and the call that returns it.
template <typename T>
struct JavaType;

template <>
struct JavaType<void> {
    using Raw = void;
    static constexpr std::string_view kSignature = "V";
};

template <typename T, typename RawType, auto Call>
struct PrimitiveType {
    using Raw = RawType;
    static constexpr auto kCall = Call;
    static Raw toJava(JNIEnv*, T value) { return static_cast<Raw>(value); }
    static T fromJava(JNIEnv*, Raw value) { return static_cast<T>(value); }
};

template <>
struct JavaType<bool> : PrimitiveType<bool, jboolean, &JNIEnv::CallStaticBooleanMethod> {
    static constexpr std::string_view kSignature = "Z";
};

template <>
struct JavaType<int> : PrimitiveType<int, jint, &JNIEnv::CallStaticIntMethod> {
    static constexpr std::string_view kSignature = "I";
};

template <>
struct JavaType<std::int64_t> : PrimitiveType<std::int64_t, jlong, &JNIEnv::CallStaticLongMethod> {
    static constexpr std::string_view kSignature = "J";
};

template <>
struct JavaType<float> : PrimitiveType<float, jfloat, &JNIEnv::CallStaticFloatMethod> {
    static constexpr std::string_view kSignature = "F";
};

template <>
struct JavaType<double> : PrimitiveType<double, jdouble, &JNIEnv::CallStaticDoubleMethod> {
    static constexpr std::string_view kSignature = "D";
};

/// An enumeration crosses as an int.
template <typename Enum>
requires std::is_enum_v<Enum>
struct JavaType<Enum> : PrimitiveType<Enum, jint, &JNIEnv::CallStaticIntMethod> {
    static constexpr std::string_view kSignature = "I";
};

struct ObjectType {
    using Raw = jobject;
    static constexpr auto kCall = &JNIEnv::CallStaticObjectMethod;
};

template <>
struct JavaType<std::string> : ObjectType {
    static constexpr std::string_view kSignature = "Ljava/lang/String;";
    static LocalRef<jstring> toJava(JNIEnv* env, std::string_view text) { return string2jstring(env, text); }
    static std::string fromJava(JNIEnv* env, jobject text) { return jstring2string(env, static_cast<jstring>(text)); }
};

template <>
struct JavaType<StringMap> : ObjectType {
    static constexpr std::string_view kSignature = "Ljava/util/HashMap;";
    static LocalRef<> toJava(JNIEnv*, const StringMap& map) { return mapToHashMap(map); }
    static StringMap fromJava(JNIEnv*, jobject map) { return hashMapToMap(map); }
};

template <>
struct JavaType<std::vector<std::string>> : ObjectType {
    static constexpr std::string_view kSignature = "[Ljava/lang/String;";
    static LocalRef<jobjectArray> toJava(JNIEnv* env, const std::vector<std::string>& texts);
    static std::vector<std::string> fromJava(JNIEnv* env, jobject array);
};

/// A reference that is passed on even when it is null. Any other null one is a conversion that failed.
template <typename Reference>
struct NullableRef : Reference {
    explicit operator bool() const { return true; }
};

/// A C string on its way to Java, where a null pointer is a null reference.
template <>
struct JavaType<const char*> : ObjectType {
    static constexpr std::string_view kSignature = JavaType<std::string>::kSignature;
    static NullableRef<LocalRef<jstring>> toJava(JNIEnv* env, const char* text) {
        return {text ? string2jstring(env, text) : LocalRef<jstring>()};
    }
};

/// An object for which null has a meaning of its own.
template <typename T>
struct JavaType<std::optional<T>> : ObjectType {
    static constexpr std::string_view kSignature = JavaType<T>::kSignature;
    static auto toJava(JNIEnv* env, const std::optional<T>& value) {
        using Reference = decltype(JavaType<T>::toJava(env, *value));
        return NullableRef<Reference>{value ? JavaType<T>::toJava(env, *value) : Reference()};
    }
    static std::optional<T> fromJava(JNIEnv* env, jobject object) {
        return object ? std::optional(JavaType<T>::fromJava(env, object)) : std::nullopt;
    }
};

template <typename T>
constexpr bool kIsJavaObject = std::is_base_of_v<ObjectType, JavaType<T>>;

} // namespace zuviru::jni
