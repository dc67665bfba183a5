#include "host/launcher/JavaVm.h"

#include <vector>

JNIEnv* launcher::startJavaVm(const std::string& folder) {
    std::vector<std::string> texts{
        "-Djava.class.path=" + folder + "/blockyard.jar",
        "-Djava.library.path=" + folder,
        // The Java side is a handful of small classes, so a quick start and little memory count, not peak speed.
        "-Xms4m",
        "-Xmx32m",
        "-Xint",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
        // The signals that end a process are the launcher's.
        "-Xrs",
    };
    std::vector<JavaVMOption> options;
    options.reserve(texts.size());
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}
