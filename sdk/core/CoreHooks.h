#pragma once

#include <functional>
#include <string>

namespace zuviru {

/// The steps of its start-up and of the channel fetch that the core reports, by their statistics codes.
enum class CoreMilestone {
    Started = 6,
    ChannelRequested = 7,
    ChannelAnswered = 8,
    ChannelFailed = 9,
    ChannelParsed = 10,
};

/// The core's calls up into the modules. sdk/boot fills them in; until then they do nothing.
struct CoreHooks {
    std::function<void()> startStatistics = [] {};
    std::function<void(CoreMilestone)> reportMilestone = [](CoreMilestone) {};
    std::function<void()> reportActive = [] {};
    std::function<void(const std::string& eventId, const std::string& value)> postCashEvent = [](auto&, auto&) {};

    [[nodiscard]] static CoreHooks current();
    static void install(CoreHooks hooks);
};

} // namespace zuviru
