// Whole files on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuviru {

/// The bytes of a regular file; nothing when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);

/// The one way to replace a file: the bytes go to a temporary file, are flushed to disk, and only then take the
/// file's name, so a crash or a full disk leaves the old file whole. Unchanged bytes are not written again.
bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace zuviru
