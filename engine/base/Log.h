#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes one message to the debug log. The text is never a format.
void log(std::string_view message);

/// Says on standard error that a resource is missing or malformed. The game goes on without it.
void reportBadResource(std::string_view name, std::string_view problem = "is missing or malformed");

/// Lets a test hear of every bad resource.
void observeBadResources(std::function<void(const std::string& report)> observer);

} // namespace engine
