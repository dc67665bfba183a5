#include "sdk/core/Log.h"

#include "sdk/core/Platform.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <exception>

namespace zuviru {
namespace {

constexpr const char* kDefaultTag = "zuviru";
constexpr std::size_t kLongestPiece = 1023;

std::atomic<bool> logEnabled = false;

[[gnu::format(printf, 2, 0)]] void writeInPieces(const char* tag, const char* format, std::va_list arguments) {
    std::va_list measured;
    va_copy(measured, arguments);
    std::string text(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, measured))), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);

    for (std::size_t start = 0; start == 0 || start < text.size(); start += kLongestPiece) {
        platform::writeLog(tag, std::string_view(text).substr(start, kLongestPiece));
    }
}

} // namespace

void setLogEnabled(bool enabled) {
    logEnabled = enabled;
}

bool isLogEnabled() {
    return logEnabled;
}

void logPrint(const char* format, ...) {
    if (logEnabled) {
        std::va_list arguments;
        va_start(arguments, format);
        writeInPieces(kDefaultTag, format, arguments);
        va_end(arguments);
    }
}

void logPrintTag(const char* tag, const char* format, ...) {
    if (logEnabled) {
        std::va_list arguments;
        va_start(arguments, format);
        writeInPieces(tag, format, arguments);
        va_end(arguments);
    }
}

void logError(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeInPieces(tag, format, arguments);
    va_end(arguments);
}

void logCurrentException(const char* where) noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        logError(kDefaultTag, "%s failed: %s", where, error.what());
    } catch (...) {
        logError(kDefaultTag, "%s failed", where);
    }
}

} // namespace zuviru
