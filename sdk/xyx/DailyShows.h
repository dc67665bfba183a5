// The count of the promotion icons shown today, across all lists. It is kept in the preferences.
#pragma once

namespace zuviru {

/// Starts the count again if it belongs to another day.
void resetShowsOnNewDay();

/// Counts one more show, unless there have been `limit` already.
[[nodiscard]] bool countShowWithin(int limit);

} // namespace zuviru
