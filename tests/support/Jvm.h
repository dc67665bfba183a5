// A real Java VM inside the test, run with -Xcheck:jni: a JNI warning fails the test.
//
// A recording class notes every call and gives the answer that the test has set. To add one, declare it in a
// "java/*.classes" file beside this header. A method goes by the short name of its class's first path, under either
// path: "CoreNative.cfgLoaded". Natives are called as Java would call them, with `zuviru::jni::callStatic`.
#pragma once

#include "sdk/core/Text.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace support {

enum class JavaSide {
    Desktop,    ///< The stand-ins of host/java.
    FirstPath,  ///< The recording classes.
    SecondPath, ///< The recording classes, under their second paths only.
    Missing,    ///< None of the app's classes.
};

/// For `testing::ValuesIn`.
inline constexpr JavaSide kBothPaths[] = {JavaSide::FirstPath, JavaSide::SecondPath};

/// The name, which `testing::PrintToStringParamName` gives to the test.
std::ostream& operator<<(std::ostream& stream, JavaSide side);

enum class JniChecks { On, Off };

/// Starts the VM and hands it to the SDK. A process can do that only once. Only the benchmark turns the checks off.
void startJvm(JavaSide side, JniChecks checks = JniChecks::On);

namespace java {

/// A call's arguments, as Java prints them. A map is "{a=1, b=2}" in order of its keys, an array "[a, b]".
using Arguments = std::vector<std::string>;

/// The recorded calls whose method starts with `prefix`, in order, each as "CoreNative.cfgLoaded(0, 4)".
[[nodiscard]] std::vector<std::string> calls(const std::string& prefix = "");

/// The arguments of each recorded call of the method.
[[nodiscard]] std::vector<Arguments> argumentsOf(const std::string& method);

void forgetCalls();

/// What the method returns from now on, as Java would print it. Without an answer it is 0, false or null.
void answer(const std::string& method, const std::string& value);
void answerMap(const std::string& method, const zuviru::StringMap& map);

/// The function gives the answer at each call, on the calling thread, and may call back into the library.
void answerWith(const std::string& method, std::function<std::string(const Arguments&)> function);

/// The method throws from now on.
void makeThrow(const std::string& method);

} // namespace java
} // namespace support
