#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zuviru {

/// Owns a file descriptor. Every operation on one that could not be opened fails.
class OpenFile {
public:
    [[nodiscard]] static OpenFile forReading(const std::string& path);

    /// Creates the file, or empties it.
    [[nodiscard]] static OpenFile forWriting(const std::string& path);

    OpenFile(OpenFile&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile();

    /// Nothing unless it is a regular file.
    [[nodiscard]] std::optional<std::uint64_t> size() const;

    /// Fills the whole of `bytes`. It moves no file position, so threads may read side by side.
    [[nodiscard]] bool readAt(std::uint64_t offset, std::span<char> bytes) const;

    /// Returns once the bytes are on the disk.
    [[nodiscard]] bool writeAndFlush(std::string_view bytes) const;

private:
    explicit OpenFile(int descriptor) : mDescriptor(descriptor) {}

    int mDescriptor;
};

} // namespace zuviru
