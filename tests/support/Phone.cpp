/*
 * Gives the recorder an answer for each getter and only then starts the VM, so Java code finds the
 * facts from its first call on. `startJvm` forgets recorded calls but not answers.
 */
#include "tests/support/Phone.h"

#include "sdk/core/SysConfig.h"

#include <algorithm>
#include <cctype>

namespace support {

void startPhone(JavaSide side) {
    for (const std::string fact :
         {"AppId", "PrjId", "PackageName", "AppVersion", "AppExtra", "Channel", "SubChannel", "MmId", "Lsn", "CLsn",
          "Uuid", "AndroidId", "Imei", "Imsi", "Idfa", "Mac", "Oaid", "BuyChannel", "BuyChannel2"}) {
        std::string value = fact;
        std::ranges::transform(value, value.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        java::answer("Utils.get" + fact, value);
    }
    // Answers are text, so the number is passed as its digits.
    java::answer("Utils.getNetState", zuviru::intToString(zuviru::SysConfig::kWiFi));
    startJvm(side);
}

} // namespace support
