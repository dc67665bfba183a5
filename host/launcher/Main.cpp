// The launcher: plays the part of the phone, which starts a Java VM and runs the app's activity in it.

#include "game/toolkit/JavaClasses.h"
#include "host/Launch.h"
#include "host/launcher/JavaVm.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

/// Every file is replaced whole or not at all, so there is nothing to wait for, least of all a slow server.
extern "C" void endAtOnce(int /*signal*/) {
    std::_Exit(EXIT_SUCCESS);
}

bool runActivity(JNIEnv* env) {
    jclass activity = env->FindClass(kz::kActivityClass);
    jmethodID run = activity ? env->GetStaticMethodID(activity, "run", "()Z") : nullptr;
    const bool played = run && env->CallStaticBooleanMethod(activity, run) == JNI_TRUE;
    if (env->ExceptionCheck() == JNI_FALSE)
        return played;
    env->ExceptionDescribe();
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGTERM, endAtOnce);
    std::signal(SIGINT, endAtOnce);

    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    if (const auto status = host::prepareLaunch(std::vector<std::string>(argv + 1, argv + argc), folder / "assets/"))
        return *status;

    JNIEnv* env = launcher::startJavaVm(folder);
    if (!env)
        std::cerr << "blockyard: cannot start Java\n";
    std::_Exit(env && runActivity(env) ? EXIT_SUCCESS : EXIT_FAILURE);
}
