#include "sdk/core/Platform.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/NeverDestroyed.h"

#include <cstdio>
#include <filesystem>

#include <sys/utsname.h>

namespace zuviru::platform {
namespace {

std::string asFullFolder(const std::string& folder) {
    std::error_code ignored;
    return (std::filesystem::absolute(folder, ignored) / "").lexically_normal().string();
}

struct State {
    Guarded<std::string> assets{asFullFolder(".")};
    Guarded<std::string> writable{asFullFolder(".")};
    Guarded<LogSink> sink;
};

State& state() {
    static NeverDestroyed<State> instance;
    return *instance;
}

} // namespace

std::string assetsFolder() {
    return state().assets.get();
}

void setAssetsFolder(const std::string& folder) {
    state().assets.set(asFullFolder(folder));
}

std::string writableFolder() {
    return state().writable.get();
}

void setWritableFolder(const std::string& folder) {
    state().writable.set(asFullFolder(folder));
}

void writeLog(std::string_view tag, std::string_view text) {
    state().sink.with([&](const LogSink& sink) {
        if (sink) {
            sink(tag, text);
        } else {
            std::fputs(std::string(tag).append(": ").append(text).append("\n").c_str(), stderr);
        }
    });
}

void setLogSink(LogSink sink) {
    state().sink.set(std::move(sink));
}

std::string systemProperty(Property property) {
    utsname system{};
    uname(&system);
    switch (property) {
    case Property::Model:
        return system.machine;
    case Property::Manufacturer:
        return system.sysname;
    case Property::SystemVersion:
        return system.release;
    }
    return {};
}

} // namespace zuviru::platform
