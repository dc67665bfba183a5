// The Java classes that the core calls, by their first paths. docs/sdk.md lists their methods.
#pragma once

namespace zuviru::jni {

constexpr const char* kCoreNative = "com/korvand/core/kinetic/jni/CoreNative";
constexpr const char* kMmChnlManager = "com/korvand/core/kinetic/jni/MmChnlManager";
constexpr const char* kUtils = "com/korvand/core/kinetic/common/param/Utils";
constexpr const char* kPayManagerNative = "com/korvand/pay/manager/PayManagerNative";
constexpr const char* kLoaderNative = "com/libZuviru/ZuviruLoaderNative";

} // namespace zuviru::jni
