#pragma once

#include <algorithm>
#include <array>

/// The seconds until the next red packet, by the number of packets claimed so far.
inline constexpr std::array hongbaoWaits = {180, 300, 480, 900, 1200, 1800, 1800};

/// The wait that the coming claim will start.
[[nodiscard]] constexpr int waitAfterNextClaim(int claimed) {
    return hongbaoWaits[std::clamp<int>(claimed + 1, 0, hongbaoWaits.size() - 1)];
}
