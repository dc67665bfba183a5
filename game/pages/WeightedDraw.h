#pragma once

#include <cstddef>
#include <span>

namespace pages {

/// The first index at which the running sum of the weights passes `draw`; 0 when it never does.
[[nodiscard]] constexpr std::size_t indexByWeight(std::span<const int> weights, int draw) {
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > draw)
            return i;
    }
    return 0;
}

} // namespace pages
