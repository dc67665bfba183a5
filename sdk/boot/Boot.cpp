#include "sdk/boot/Boot.h"

#include "sdk/cash/Cash.h"
#include "sdk/core/CoreHooks.h"
#include "sdk/tj/QXTJ.h"

namespace zuviru {

void connectModules() {
    CoreHooks::install({
        .startStatistics = [] { QXTJ::getInstance()->init(); },
        .reportMilestone = [](CoreMilestone milestone) { QXTJ::getInstance()->sdkEvent(static_cast<int>(milestone)); },
        .reportActive = [] { QXTJ::getInstance()->onActive(); },
        .postCashEvent = [](const std::string& id,
                            const std::string& value) { Cash::getInstance()->customerEvent(id, value); },
    });
}

} // namespace zuviru
