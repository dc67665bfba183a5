#include "sdk/core/SysConfig.h"

#include "sdk/core/FileUtils.h"
#include "sdk/core/Json.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/Time.h"

namespace zuviru {

std::string SysConfig::getSupportGames() const {
    return valueOrEmpty(xmlToMap(FileUtils::getInstance()->getStringFromFile("ConfigZuviru.xml")), "SupportGames");
}

bool SysConfig::isInToday() const {
    return Preferences::getInstance()->getValue<std::string>("every_day_first_launch_time", "0") == todayString();
}

bool SysConfig::isNewUser() {
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + "launch_time.txt";

    const std::lock_guard lock(mFirstLaunchMutex);
    auto firstLaunch = stringToValue<std::int64_t>(files->getStringFromFile(path));
    if (firstLaunch == 0) {
        firstLaunch = millisecondsSince1970();
        files->writeStringToFile(int64ToString(firstLaunch), path);
    }
    return dateString(firstLaunch / 1000) == todayString();
}

} // namespace zuviru
