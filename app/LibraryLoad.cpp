#include "app/GameApplication.h"
#include "sdk/boot/Boot.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/JniHelper.h"

namespace {

void createApplication() {
    zuviru::logPrintTag("main", "Creating the application");
    static zuviru::NeverDestroyed<GameApplication> application;
}

} // namespace

/// Java calls this as it loads the library, before there is an engine thread.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    zuviru::jni::setJavaVM(vm);
    zuviru::connectModules();
    createApplication();
    return JNI_VERSION_1_4;
}
