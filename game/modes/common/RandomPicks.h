#pragma once

#include <functional>
#include <vector>

/// A source of random draws, which rules are handed so that they need not know where those come from.
using Draw = std::function<int()>;

/// Up to `count` of the items, each drawn from those that are left.
template <typename Item>
[[nodiscard]] std::vector<Item> pickSome(std::vector<Item> items, int count, const Draw& draw) {
    std::vector<Item> picked;
    while (std::ssize(picked) < count && !items.empty()) {
        const auto item = items.begin() + draw() % std::ssize(items);
        picked.push_back(*item);
        items.erase(item);
    }
    return picked;
}
