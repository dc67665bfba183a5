#include "sdk/core/package/PackageWriter.h"

#include <new>

#include <zlib.h>

namespace zuviru {
namespace {

constexpr std::size_t kSampleSize = 4096;
constexpr double kWorthwhileRatio = 0.95;

template <typename Record>
std::string_view bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string deflated(std::string_view bytes, int level) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK) {
        throw std::bad_alloc(); // With room for the worst case, nothing else can go wrong.
    }
    stream.resize(size);
    return stream;
}

/// Pictures and sounds are compressed already. A sample shows it, and spares both the build and the game the work.
int levelFor(std::string_view chunk) {
    const std::string_view sample = chunk.substr(chunk.size() > 2 * kSampleSize ? chunk.size() / 2 : 0, kSampleSize);
    const auto packedSize = static_cast<double>(deflated(sample, Z_BEST_SPEED).size());
    return packedSize < kWorthwhileRatio * static_cast<double>(sample.size()) ? Z_DEFAULT_COMPRESSION
                                                                              : Z_NO_COMPRESSION;
}

zpk::Extent appendChunks(std::string& body, std::string_view bytes) {
    const std::size_t offset = body.size();
    for (std::size_t start = 0; start < bytes.size(); start += zpk::kChunkSize) {
        const std::string_view chunk = bytes.substr(start, zpk::kChunkSize);
        const std::string stream = deflated(chunk, levelFor(chunk));
        body.append(bytesOf(static_cast<zpk::ChunkLength>(stream.size()))).append(stream);
    }
    return {.offset = offset, .packedSize = body.size() - offset, .size = bytes.size()};
}

} // namespace

void PackageWriter::add(const std::string& name, std::string contents) {
    const auto [stored, isNew] = mStoredContents.try_emplace(std::move(contents));
    if (isNew) {
        stored->second = appendChunks(mChunks, stored->first);
    }
    mFiles[name] = stored->second;
}

std::string PackageWriter::build() const {
    std::string entries;
    std::string names;
    for (const auto& [name, contents] : mFiles) {
        entries += bytesOf(zpk::Entry{.nameOffset = static_cast<std::uint32_t>(names.size()),
                                      .nameLength = static_cast<std::uint32_t>(name.size()),
                                      .contents = contents});
        names += name;
    }
    std::string body = mChunks;
    zpk::Header header;
    header.entries = appendChunks(body, entries);
    header.names = appendChunks(body, names);
    header.bodySize = body.size();
    return std::string(bytesOf(header)) + body;
}

} // namespace zuviru
