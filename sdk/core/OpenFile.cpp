#include "sdk/core/OpenFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuviru {
namespace {

/// Repeats a read or write, which is told how much is done, until all `size` bytes have moved.
template <typename Transfer>
bool transferAll(std::size_t size, Transfer transfer) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

OpenFile OpenFile::forReading(const std::string& path) {
    return OpenFile(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

OpenFile OpenFile::forWriting(const std::string& path) {
    return OpenFile(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, DEFFILEMODE));
}

OpenFile::~OpenFile() {
    if (mDescriptor >= 0) {
        close(mDescriptor);
    }
}

std::optional<std::uint64_t> OpenFile::size() const {
    struct stat status {};
    if (fstat(mDescriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status.st_size;
}

bool OpenFile::readAt(std::uint64_t offset, std::span<char> bytes) const {
    return transferAll(bytes.size(), [&](std::size_t done) {
        return pread(mDescriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    });
}

bool OpenFile::writeAndFlush(std::string_view bytes) const {
    const auto writeRest = [&](std::size_t done) {
        return write(mDescriptor, bytes.data() + done, bytes.size() - done);
    };
    return transferAll(bytes.size(), writeRest) && fsync(mDescriptor) == 0;
}

} // namespace zuviru
