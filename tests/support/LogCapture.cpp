/*
 * Installs a log sink that appends to a guarded list. The sink holds `this`, so the destructor
 * must remove it before the list goes.
 */
#include "tests/support/LogCapture.h"

#include "sdk/core/Log.h"
#include "sdk/core/Platform.h"

#include <algorithm>

namespace support {

LogCapture::LogCapture() {
    zuviru::platform::setLogSink([this](std::string_view tag, std::string_view text) {
        mLines.with([&](auto& lines) { lines.push_back(std::string(tag).append(": ").append(text)); });
    });
    zuviru::setLogEnabled(true);
}

LogCapture::~LogCapture() {
    zuviru::setLogEnabled(false);
    zuviru::platform::setLogSink({});
}

bool LogCapture::mentions(const std::string& text) const {
    // Searches a copy of the lines, so other threads can log meanwhile.
    return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace support
