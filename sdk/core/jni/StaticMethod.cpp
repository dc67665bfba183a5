#include "sdk/core/jni/StaticMethod.h"

namespace zuviru::jni {

jmethodID detail::findStaticMethod(JNIEnv* env, jclass type, const char* name, const std::string& signature) {
    const jmethodID method = env->GetStaticMethodID(type, name, signature.c_str());
    return clearException(env) ? nullptr : method;
}

bool JavaClass::resolve() {
    JNIEnv* env = get() ? nullptr : getEnv();
    if (const LocalRef<jclass> found = env ? findClass(env, mPath) : LocalRef<jclass>()) {
        const auto kept = static_cast<jclass>(env->NewGlobalRef(found.get()));
        if (jclass none = nullptr; !mClass.compare_exchange_strong(none, kept)) {
            env->DeleteGlobalRef(kept); // Another thread was quicker.
        }
    }
    return get() != nullptr;
}

} // namespace zuviru::jni
