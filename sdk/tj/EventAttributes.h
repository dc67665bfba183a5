#pragma once

#include <string>
#include <unordered_map>

namespace zuviru {

/// The named values that go with an analytics event. Java receives them as a HashMap.
using EventAttributes = std::unordered_map<std::string, std::string>;

} // namespace zuviru
