// The wall clock, in the forms that the SDK stores and sends.
#pragma once

#include <cstdint>
#include <string>

namespace zuviru {

/// The local date as "yyyymmdd".
[[nodiscard]] std::string todayString();
[[nodiscard]] std::string dateString(std::int64_t secondsSince1970);

/// Minutes times 60 plus seconds of the local time.
[[nodiscard]] int secondsIntoHour();

[[nodiscard]] std::int64_t secondsSince1970();
[[nodiscard]] std::int64_t millisecondsSince1970();

} // namespace zuviru
