#pragma once

#include <algorithm>
#include <array>

/// The seconds until the next red packet, by the number of packets claimed so far.
inline constexpr std::array hongbaoWaits = {180, 300, 480, 900, 1200, 1800, 1800};

/// The wait that follows that many claims; the last one goes on for ever after.
[[nodiscard]] constexpr int waitAfterClaims(int claimed) {
    return hongbaoWaits[std::clamp<int>(claimed, 0, hongbaoWaits.size() - 1)];
}

/// The wait that the coming claim will start.
[[nodiscard]] constexpr int waitAfterNextClaim(int claimed) {
    return waitAfterClaims(claimed + 1);
}
