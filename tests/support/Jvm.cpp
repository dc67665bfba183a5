/*
 * Starts a Java VM inside the test process and connects it to the recorder. `startJvm` assembles
 * the options, `createVm` creates the VM with a print hook that turns warnings into test failures,
 * and the SDK then gets the VM before the first Java call is made through it.
 */
#include "tests/support/Jvm.h"

#include "sdk/core/jni/StaticMethod.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdarg>

/// With this, `System.loadLibrary("blockyard")` takes the executable itself for the library.
extern "C" JNIEXPORT jint JNI_OnLoad_blockyard(JavaVM*, void*) {
    // A library linked into the executable must report at least version 1.8, or the VM rejects it.
    return JNI_VERSION_1_8;
}

namespace support {
namespace {

// support.jar is on the path for each side, because `startJvm` calls `support/Recorder` whichever
// one is chosen.
std::string classPathOf(JavaSide side) {
    const std::string support = SUPPORT_JARS "/support.jar";
    switch (side) {
    case JavaSide::Desktop:
        return support + ":" HOST_JAR;
    case JavaSide::FirstPath:
        return support + ":" SUPPORT_JARS "/first-path.jar";
    case JavaSide::SecondPath:
        return support + ":" SUPPORT_JARS "/second-path.jar";
    case JavaSide::Missing:
        break;
    }
    return support;
}

/// Everything that the VM prints comes through here.
[[gnu::format(printf, 2, 0)]] jint failOnWarning(std::FILE* stream, const char* format, std::va_list arguments) {
    // Longer output is cut to 2047 characters, but the result is still the full length, as with
    // `vfprintf`.
    std::array<char, 2048> buffer{};
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    const std::string_view text = buffer.data();
    if (text.starts_with("WARNING") || text.starts_with("Warning: Calling other JNI")) {
        ADD_FAILURE() << text;
    } else {
        std::fputs(buffer.data(), stream);
        std::fflush(stream);
    }
    return length;
}

JavaVM* createVm(std::vector<std::string> texts) {
    // The option's `extraInfo` carries the function. Options hold plain `char*` pointers, so this
    // string and `texts` must outlive the creation of the VM.
    std::string printHook = "vfprintf";
    std::vector<JavaVMOption> options{{printHook.data(), reinterpret_cast<void*>(failOnWarning)}};
    for (std::string& text : texts) {
        options.push_back({text.data(), nullptr});
    }
    // The last field makes an option that the VM does not know an error instead of skipping it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) {
        throw std::runtime_error("cannot start a Java VM");
    }
    return vm;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, JavaSide side) {
    // In the order of the enum, whose values are the indexes; `at` throws for a value beyond them.
    constexpr std::array kNames{"Desktop", "FirstPath", "SecondPath", "Missing"};
    return stream << kNames.at(static_cast<std::size_t>(side));
}

void startJvm(JavaSide side, JniChecks checks) {
    std::vector<std::string> options{"-Djava.class.path=" + classPathOf(side),
                                     "-Xmx64m",
                                     "-Xrs",
                                     "-XX:+UseSerialGC",
                                     "-XX:TieredStopAtLevel=1",
                                     "-XX:-UsePerfData"};
    // The second option turns off the signal handler checks that come with the first, so handlers
    // that are not the VM's draw no warning.
    if (checks == JniChecks::On) {
        options.insert(options.end(), {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers"});
    }
    zuviru::jni::setJavaVM(createVm(std::move(options)));
    if (!zuviru::jni::callStatic("support/Recorder", "connect")) {
        throw std::runtime_error("Java cannot see the executable's natives");
    }
    // The test begins with no recorded calls. Answers set before the start are kept.
    java::forgetCalls();
}

} // namespace support
