#pragma once

#include <jni.h>

#include <string>

namespace launcher {

/// Starts a small Java VM that finds the app's jar and library in `folder`. Null when that fails.
[[nodiscard]] JNIEnv* startJavaVm(const std::string& folder);

} // namespace launcher
