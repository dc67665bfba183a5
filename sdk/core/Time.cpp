#include "sdk/core/Time.h"

#include <array>
#include <chrono>
#include <ctime>

namespace zuviru {
namespace {

std::tm localTime(std::time_t seconds) {
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

} // namespace

std::string todayString() {
    return dateString(secondsSince1970());
}

std::string dateString(std::int64_t secondsSince1970) {
    const std::tm time = localTime(secondsSince1970);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d", &time)};
}

int secondsIntoHour() {
    const std::tm time = localTime(secondsSince1970());
    return time.tm_min * 60 + time.tm_sec;
}

std::int64_t secondsSince1970() {
    return millisecondsSince1970() / 1000;
}

std::int64_t millisecondsSince1970() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace zuviru
