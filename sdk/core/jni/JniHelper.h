// The Java VM, each thread's environment, class look-up, and texts and maps in both directions.
// Calls into Java are made with jni/StaticMethod.h, and natives are declared with jni/Native.h.
#pragma once

#include "sdk/core/Text.h"

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

namespace zuviru::jni {

/// Keeps the VM, the app context and its class loader, so that the app's classes are found from any thread.
/// Called once, from the library-load hook.
void setJavaVM(JavaVM* vm);

/// Null before `setJavaVM` and after `forgetJavaVM`.
[[nodiscard]] JavaVM* getJavaVM();

/// From now on no call reaches the VM. For when it is about to shut down; it also happens when the process exits.
void forgetJavaVM();

/// This thread's environment, or null. A native thread is attached as a daemon on first use, and detached at its end.
[[nodiscard]] JNIEnv* getEnv();

/// Attaches the thread for its own lifetime when it is not attached yet, and detaches it again at its end. For work on
/// a thread that lives on afterwards, such as a pool's, which `getEnv` would leave attached for good.
class ThreadAttachment {
public:
    ThreadAttachment();
    ~ThreadAttachment();
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

    /// Null when there is no VM or it refused the thread.
    [[nodiscard]] JNIEnv* env() const { return mEnv; }
    /// What the VM answered; JNI_ERR when there is no VM.
    [[nodiscard]] jint code() const { return mCode; }

private:
    JNIEnv* mEnv = nullptr;
    jint mCode = JNI_ERR;
    bool mAttachedHere = false;
};

/// Clears a pending Java exception, and says whether there was one.
bool clearException(JNIEnv* env);

/// Owns a local reference. A native thread never returns to Java, so nothing else would release it.
template <typename Reference = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, jobject reference) : mEnv(env), mReference(static_cast<Reference>(reference)) {}
    LocalRef(LocalRef&& other) noexcept : mEnv(other.mEnv), mReference(other.release()) {}
    LocalRef& operator=(LocalRef other) noexcept {
        std::swap(mEnv, other.mEnv);
        std::swap(mReference, other.mReference);
        return *this;
    }
    ~LocalRef() {
        if (mReference) {
            mEnv->DeleteLocalRef(mReference);
        }
    }

    [[nodiscard]] Reference get() const { return mReference; }
    [[nodiscard]] Reference release() { return std::exchange(mReference, nullptr); }
    explicit operator bool() const { return mReference != nullptr; }

private:
    JNIEnv* mEnv = nullptr;
    Reference mReference = nullptr;
};

/// The second path under which an app may carry one of the SDK's classes; empty when the class has none.
[[nodiscard]] std::string getAliasClassName(std::string_view classPath);

/// Finds a class such as "java/util/HashMap" under its path, or else under its second path.
[[nodiscard]] LocalRef<jclass> findClass(JNIEnv* env, const char* classPath);

/// The characters as modified UTF-8; empty for null.
[[nodiscard]] std::string jstring2string(JNIEnv* env, jstring text);
[[nodiscard]] std::string jstring2string(jstring text);

/// A Java string of UTF-8 or modified UTF-8. Bytes that are neither become replacement characters.
[[nodiscard]] LocalRef<jstring> string2jstring(JNIEnv* env, std::string_view text);

/// A new `java.util.HashMap` of strings; null when it cannot be made.
[[nodiscard]] LocalRef<> mapToHashMap(const StringMap& map);

/// The entries of a `java.util.HashMap`; none for null.
[[nodiscard]] StringMap hashMapToMap(jobject hashMap);

} // namespace zuviru::jni
