#pragma once

#include <string>

/// One blocking request, from any thread. The result is the reply's body whatever its status, and empty on a failure.
class HttpWorker {
public:
    [[nodiscard]] static std::string http_get(const char* url);
    [[nodiscard]] static std::string http_post(const char* url, const char* body, int length);
};
