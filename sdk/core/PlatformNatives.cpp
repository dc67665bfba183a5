// The Java stand-ins see the same settings, folder and log as the library, through these.

#include "sdk/core/FileUtils.h"
#include "sdk/core/Platform.h"
#include "sdk/core/Settings.h"
#include "sdk/core/jni/Native.h"

#define PLATFORM (blockyard_host_Platform)

namespace zuviru {

ZUVIRU_NATIVE(PLATFORM, std::string, setting, (std::string, key)) {
    return Settings::get(Settings::find(key).value());
}

ZUVIRU_NATIVE(PLATFORM, std::string, readFile, (std::string, name)) {
    return FileUtils::getInstance()->getStringFromFile(platform::writableFolder() + name);
}

ZUVIRU_NATIVE(PLATFORM, bool, writeFile, (std::string, name), (std::string, text)) {
    return FileUtils::getInstance()->writeStringToFile(text, name);
}

ZUVIRU_NATIVE(PLATFORM, std::string, version) {
    return BLOCKYARD_VERSION;
}

ZUVIRU_NATIVE(PLATFORM, void, log, (std::string, tag), (std::string, text)) {
    logPrintTag(tag.c_str(), "%s", text.c_str());
}

} // namespace zuviru
