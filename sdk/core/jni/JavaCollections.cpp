#include "sdk/core/jni/StaticMethod.h"

namespace zuviru::jni {
namespace {

constinit JavaClass hashMapClass("java/util/HashMap");
constinit JavaClass stringClass("java/lang/String");

/// The methods of the standard library that maps are built and walked with.
struct MapMethods {
    explicit MapMethods(JNIEnv* env)
        : construct(find(env, "java/util/HashMap", "<init>", "()V")),
          put(find(env, "java/util/Map", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")),
          entrySet(find(env, "java/util/Map", "entrySet", "()Ljava/util/Set;")),
          toArray(find(env, "java/util/Set", "toArray", "()[Ljava/lang/Object;")),
          getKey(find(env, "java/util/Map$Entry", "getKey", "()Ljava/lang/Object;")),
          getValue(find(env, "java/util/Map$Entry", "getValue", "()Ljava/lang/Object;")),
          toString(find(env, "java/lang/Object", "toString", "()Ljava/lang/String;")) {}

    static const MapMethods& of(JNIEnv* env) {
        static const MapMethods methods(env);
        return methods;
    }

    static jmethodID find(JNIEnv* env, const char* classPath, const char* name, const char* signature) {
        const LocalRef<jclass> type = findClass(env, classPath);
        const jmethodID method = type ? env->GetMethodID(type.get(), name, signature) : nullptr;
        return clearException(env) ? nullptr : method;
    }

    jmethodID construct, put, entrySet, toArray, getKey, getValue, toString;
};

/// Null when the target is, and when the method is missing or throws.
template <typename... Arguments>
LocalRef<> call(JNIEnv* env, jobject target, jmethodID method, Arguments... arguments) {
    const jobject result = target && method ? env->CallObjectMethod(target, method, arguments...) : nullptr;
    return {env, clearException(env) ? nullptr : result};
}

/// Nothing in Java keeps a caller from putting a number into a map of strings.
std::string textOf(JNIEnv* env, const LocalRef<>& object) {
    return JavaType<std::string>::fromJava(env, call(env, object.get(), MapMethods::of(env).toString).get());
}

template <typename Visit>
void forEachElement(JNIEnv* env, jobject objects, Visit visit) {
    const auto array = static_cast<jobjectArray>(objects);
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize index = 0; index < count; ++index) {
        visit(LocalRef<>(env, env->GetObjectArrayElement(array, index)));
    }
}

} // namespace

LocalRef<> mapToHashMap(const StringMap& map) {
    JNIEnv* env = getEnv();
    if (!env || !hashMapClass.resolve()) {
        return {};
    }
    const MapMethods& methods = MapMethods::of(env);
    LocalRef<> hashMap(env, methods.construct ? env->NewObject(hashMapClass.get(), methods.construct) : nullptr);
    if (clearException(env) || !methods.put) {
        return {};
    }
    for (const auto& [key, value] : map) {
        call(env, hashMap.get(), methods.put, string2jstring(env, key).get(), string2jstring(env, value).get());
    }
    return hashMap;
}

StringMap hashMapToMap(jobject hashMap) {
    JNIEnv* env = hashMap ? getEnv() : nullptr;
    if (!env) {
        return {};
    }
    const MapMethods& methods = MapMethods::of(env);
    const LocalRef<> entries = call(env, call(env, hashMap, methods.entrySet).get(), methods.toArray);
    StringMap map;
    forEachElement(env, entries.get(), [&](const LocalRef<>& entry) {
        map.emplace(textOf(env, call(env, entry.get(), methods.getKey)),
                    textOf(env, call(env, entry.get(), methods.getValue)));
    });
    return map;
}

LocalRef<jobjectArray> JavaType<std::vector<std::string>>::toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    if (!stringClass.resolve()) {
        return {};
    }
    LocalRef<jobjectArray> array(env,
                                 env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass.get(), nullptr));
    if (clearException(env)) {
        return {};
    }
    jsize index = 0;
    for (const std::string& text : texts) {
        env->SetObjectArrayElement(array.get(), index++, string2jstring(env, text).get());
    }
    return array;
}

std::vector<std::string> JavaType<std::vector<std::string>>::fromJava(JNIEnv* env, jobject array) {
    std::vector<std::string> texts;
    forEachElement(env, array,
                   [&](const LocalRef<>& text) { texts.push_back(JavaType<std::string>::fromJava(env, text.get())); });
    return texts;
}

} // namespace zuviru::jni
