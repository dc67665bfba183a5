// The SDK's debug log. It is silent until the Java side turns it on.
#pragma once

namespace zuviru {

void setLogEnabled(bool enabled);
[[nodiscard]] bool isLogEnabled();

/// Writes a debug line under the tag "zuviru".
[[gnu::format(printf, 1, 2)]] void logPrint(const char* format, ...);

/// Writes a debug line under `tag`; a long text goes out in pieces of 1023 bytes.
[[gnu::format(printf, 2, 3)]] void logPrintTag(const char* tag, const char* format, ...);

/// Reports a fault. Unlike the debug lines, it is written while the log is off too.
[[gnu::format(printf, 2, 3)]] void logError(const char* tag, const char* format, ...);

/// Reports the exception being handled, for a `catch (...)` that lets nothing go further.
void logCurrentException(const char* where) noexcept;

} // namespace zuviru
