#pragma once

// Reading the lists of entries that the configuration is made of.

#include "sdk/core/Json.h"

#include <memory>

namespace zuviru::ad {

/// Parses each element of the list into a new `Entry`, and hands it to `take` once it is whole.
template <typename Entry, typename Take>
void readEntries(const Tree& tree, const std::string& key, Take take) {
    const Tree* list = findMember(tree, key);
    if (!list) {
        return;
    }
    for (const auto& element : *list) {
        const auto entry = std::make_shared<Entry>();
        entry->parse(element.second);
        take(entry);
    }
}

} // namespace zuviru::ad
