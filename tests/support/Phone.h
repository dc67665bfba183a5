#pragma once

#include "tests/support/Jvm.h"

namespace support {

/// Starts a VM with the recording classes, and has them describe a phone on Wi-Fi whose every fact is its own name in
/// capitals: `getPrjId` answers "PRJID".
void startPhone(JavaSide side = JavaSide::FirstPath);

} // namespace support
