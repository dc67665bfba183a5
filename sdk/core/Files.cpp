#include "sdk/core/Files.h"

#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/OpenFile.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace zuviru {
namespace {

/// Writers of one file share its temporary file, and so take turns; writers of different files seldom do.
std::mutex& writerMutex(std::string_view path) {
    static NeverDestroyed<std::array<std::mutex, 16>> mutexes;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return (*mutexes)[std::hash<std::string_view>{}(name) % mutexes->size()];
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const OpenFile file = OpenFile::forReading(path);
    const std::optional<std::uint64_t> size = file.size();
    if (!size) {
        return std::nullopt;
    }
    std::string bytes(*size, '\0');
    return file.readAt(0, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::lock_guard lock(writerMutex(path));
    if (readFile(path) == bytes) {
        return true;
    }
    const std::string temporary = path + ".tmp";
    if (OpenFile::forWriting(temporary).writeAndFlush(bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

} // namespace zuviru
