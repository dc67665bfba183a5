/*
 * Writes messages to the SDK's log under one tag, and hands each bad resource report to a single
 * replaceable observer as well.
 */
#include "engine/base/Log.h"

#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"

namespace engine {
namespace {

constexpr const char* kTag = "engine";

std::function<void(const std::string&)>& badResourceObserver() {
    static zuviru::NeverDestroyed<std::function<void(const std::string&)>> observer;
    return *observer;
}

} // namespace

void log(std::string_view message) {
    // A view need not end in a null character, which %s relies on, so the text is copied into a
    // string first.
    zuviru::logPrintTag(kTag, "%s", std::string(message).c_str());
}

void reportBadResource(std::string_view name, std::string_view problem) {
    const std::string report = "bad resource: \"" + std::string(name) + "\" " + std::string(problem);
    zuviru::logError(kTag, "%s", report.c_str());
    if (badResourceObserver())
        badResourceObserver()(report);
}

void observeBadResources(std::function<void(const std::string&)> observer) {
    badResourceObserver() = std::move(observer);
}

} // namespace engine
