#include "sdk/core/jni/JniHelper.h"

#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/StaticMethod.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <pthread.h>

namespace zuviru::jni {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSecondPaths[] = {
    {kCoreNative, "androidx/appcompat/app/nat/ql/CNat"},
    {kMmChnlManager, "androidx/appcompat/app/nat/ql/MCNat"},
    {kUtils, "androidx/appcompat/app/nat/ql/UNat"},
    {"com/korvand/core/kinetic/jni/ADNative", "androidx/appcompat/app/nat/ql/ANat"},
    {"com/korvand/core/kinetic/jni/CashNative", "androidx/appcompat/app/nat/ql/CaNat"},
    {"com/korvand/core/kinetic/jni/UmengNative", "androidx/appcompat/app/nat/ql/UMNat"},
    {kPayManagerNative, "androidx/appcompat/app/nat/qln/PMNat"},
    {kLoaderNative, "androidx/appcompat/app/nat/qln/ZLNat"},
    {"com/korvand/ad/common/ADManagerNative", "androidx/appcompat/app/nat/qln/ADMNat"},
    {"com/korvand/social/SocialManagerNative", "androidx/appcompat/app/nat/qln/SMNat"},
    {"com/korvand/tj/TJManagerNative", "androidx/appcompat/app/nat/qln/TJMNat"},
    {"com/korvand/track/TrackManagerNative", "androidx/appcompat/app/nat/qln/TMNat"},
};

std::atomic<JavaVM*> javaVM = nullptr;

// Global references, kept for the life of the process.
std::atomic<jobject> appContext = nullptr;
std::atomic<jobject> appClassLoader = nullptr;

/// Set on the threads that were attached here, so that they are detached when they end.
pthread_key_t attachedThreadKey() {
    static const pthread_key_t key = [] {
        pthread_key_t created{};
        pthread_key_create(&created, [](void*) {
            if (JavaVM* vm = getJavaVM()) {
                vm->DetachCurrentThread();
            }
        });
        return created;
    }();
    return key;
}

template <typename... Arguments>
LocalRef<> callOn(JNIEnv* env, jobject target, const char* name, const char* signature, Arguments... arguments) {
    const jmethodID method =
        env->GetMethodID(LocalRef<jclass>(env, env->GetObjectClass(target)).get(), name, signature);
    if (clearException(env)) {
        return {};
    }
    const jobject result = env->CallObjectMethod(target, method, arguments...);
    return {env, clearException(env) ? nullptr : result};
}

void keepAppContext(JNIEnv* env) {
    const LocalRef<jclass> core = findClass(env, kCoreNative);
    const jmethodID getContext =
        core ? detail::findStaticMethod(env, core.get(), "getContext", "()Ljava/lang/Object;") : nullptr;
    const LocalRef<> context(env, getContext ? env->CallStaticObjectMethod(core.get(), getContext) : nullptr);
    if (clearException(env) || !context) {
        return;
    }
    appContext = env->NewGlobalRef(context.get());
    appClassLoader = env->NewGlobalRef(callOn(env, context.get(), "getClassLoader", "()Ljava/lang/ClassLoader;").get());
}

/// A thread that Java did not start sees only the system's classes, so the app's loader is asked where it is known.
LocalRef<jclass> loadClass(JNIEnv* env, std::string path) {
    const jobject loader = appClassLoader;
    if (!loader) {
        const jclass type = env->FindClass(path.c_str());
        return {env, clearException(env) ? nullptr : type};
    }
    std::ranges::replace(path, '/', '.');
    const LocalRef<jstring> name = string2jstring(env, path);
    return {env, callOn(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", name.get()).release()};
}

} // namespace

void setJavaVM(JavaVM* vm) {
    javaVM = vm;
    std::atexit(forgetJavaVM);
    if (JNIEnv* env = getEnv()) {
        keepAppContext(env);
    }
}

JavaVM* getJavaVM() {
    return javaVM;
}

void forgetJavaVM() {
    javaVM = nullptr;
}

JNIEnv* getEnv() {
    JavaVM* vm = getJavaVM();
    void* env = nullptr;
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        pthread_setspecific(attachedThreadKey(), env);
    }
    return static_cast<JNIEnv*>(env);
}

ThreadAttachment::ThreadAttachment() {
    JavaVM* vm = getJavaVM();
    if (!vm) {
        return;
    }
    void* env = nullptr;
    mCode = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (mCode == JNI_EDETACHED) {
        mCode = vm->AttachCurrentThreadAsDaemon(&env, nullptr);
        mAttachedHere = mCode == JNI_OK;
    }
    mEnv = mCode == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

ThreadAttachment::~ThreadAttachment() {
    JavaVM* vm = getJavaVM();
    if (mAttachedHere && vm) {
        vm->DetachCurrentThread();
    }
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

std::string getAliasClassName(std::string_view classPath) {
    for (const auto& [first, second] : kSecondPaths) {
        if (first == classPath) {
            return std::string(second);
        }
    }
    return {};
}

LocalRef<jclass> findClass(JNIEnv* env, const char* classPath) {
    if (LocalRef<jclass> type = loadClass(env, classPath)) {
        return type;
    }
    const std::string secondPath = getAliasClassName(classPath);
    return secondPath.empty() ? LocalRef<jclass>() : loadClass(env, secondPath);
}

} // namespace zuviru::jni
