#include "sdk/core/package/Package.h"

#include <algorithm>

#include <zlib.h>

namespace zuviru {
namespace {

/// No zlib stream grows more than this, so a larger size is a lie that must not be allocated.
constexpr std::uint64_t kGreatestExpansion = 1032;

template <typename Record>
std::span<char> bytesOf(Record& record) {
    return {reinterpret_cast<char*>(&record), sizeof record};
}

bool inflateExactly(std::span<const char> stream, std::span<char> chunk) {
    uLongf size = chunk.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(chunk.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    return result == Z_OK && size == chunk.size();
}

} // namespace

std::unique_ptr<Package> Package::open(const std::string& path) {
    auto package = std::make_unique<Package>(OpenFile::forReading(path));
    return package->readTables() ? std::move(package) : nullptr;
}

std::optional<std::uint64_t> Package::sizeOf(std::string_view name) const {
    const zpk::Entry* entry = find(name);
    return entry ? std::optional(entry->contents.size) : std::nullopt;
}

std::optional<std::string> Package::read(std::string_view name) const {
    const zpk::Entry* entry = find(name);
    return entry ? unpack(entry->contents) : std::nullopt;
}

std::vector<std::string> Package::names() const {
    std::vector<std::string> names;
    for (const zpk::Entry& entry : mEntries) {
        names.emplace_back(nameOf(entry));
    }
    return names;
}

bool Package::readTables() {
    zpk::Header header;
    if (!mFile.readAt(0, bytesOf(header)) || header.signature != zpk::kSignature) {
        return false;
    }
    mBodySize = header.bodySize;
    if (mFile.size() != sizeof header + mBodySize || !isSound(header.entries) || !isSound(header.names)) {
        return false;
    }
    const std::optional<std::string> entries = unpack(header.entries);
    std::optional<std::string> names = unpack(header.names);
    if (!entries || !names || entries->size() % sizeof(zpk::Entry) != 0) {
        return false;
    }
    mNames = std::move(*names);
    mEntries.resize(entries->size() / sizeof(zpk::Entry));
    std::ranges::copy(*entries, reinterpret_cast<char*>(mEntries.data()));
    return std::ranges::all_of(mEntries, [this](const zpk::Entry& entry) { return isSound(entry); }) &&
           std::ranges::is_sorted(mEntries, {}, [this](const zpk::Entry& entry) { return nameOf(entry); });
}

bool Package::isSound(const zpk::Extent& extent) const {
    return extent.offset <= mBodySize && extent.packedSize <= mBodySize - extent.offset &&
           extent.size / kGreatestExpansion <= extent.packedSize;
}

bool Package::isSound(const zpk::Entry& entry) const {
    return std::uint64_t{entry.nameOffset} + entry.nameLength <= mNames.size() && isSound(entry.contents);
}

std::optional<std::string> Package::unpack(const zpk::Extent& extent) const {
    std::string bytes(extent.size, '\0');
    std::vector<char> stream;
    std::uint64_t position = sizeof(zpk::Header) + extent.offset;
    const std::uint64_t end = position + extent.packedSize;

    for (std::span<char> rest = bytes; !rest.empty();) {
        zpk::ChunkLength length = 0;
        if (!mFile.readAt(position, bytesOf(length)) || position + sizeof length + length > end) {
            return std::nullopt;
        }
        stream.resize(length);
        const std::span<char> chunk = rest.first(std::min(rest.size(), zpk::kChunkSize));
        if (!mFile.readAt(position + sizeof length, stream) || !inflateExactly(stream, chunk)) {
            return std::nullopt;
        }
        position += sizeof length + length;
        rest = rest.subspan(chunk.size());
    }
    return position == end ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string_view Package::nameOf(const zpk::Entry& entry) const {
    return std::string_view(mNames).substr(entry.nameOffset, entry.nameLength);
}

const zpk::Entry* Package::find(std::string_view name) const {
    const auto entry = std::ranges::lower_bound(mEntries, name, {}, [this](const zpk::Entry& e) { return nameOf(e); });
    return entry != mEntries.end() && nameOf(*entry) == name ? &*entry : nullptr;
}

} // namespace zuviru
