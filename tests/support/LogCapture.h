#pragma once

#include "sdk/core/Guarded.h"

#include <string>
#include <vector>

namespace support {

/// Turns the SDK's log on, and collects its lines as "tag: text", for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    [[nodiscard]] std::vector<std::string> lines() const { return mLines.get(); }
    [[nodiscard]] bool mentions(const std::string& text) const;

private:
    zuviru::Guarded<std::vector<std::string>> mLines;
};

} // namespace support
