// The records of a resource package, shared by its reader and its writer. docs/package-format.md describes the file.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zuviru::zpk {

static_assert(std::endian::native == std::endian::little, "The records are read and written as they lie in memory");

constexpr std::array<char, 8> kSignature{'B', 'Y', 'P', 'A', 'C', 'K', '0', '1'};

/// A file is compressed in pieces of this size, so that reading it needs little memory beside the result.
constexpr std::size_t kChunkSize = std::size_t{256} << 10;

/// Stands before each chunk, and gives the length of its zlib stream.
using ChunkLength = std::uint32_t;

/// A run of chunks, counted from the end of the header, and the size of what it unpacks to.
struct Extent {
    std::uint64_t offset = 0;
    std::uint64_t packedSize = 0;
    std::uint64_t size = 0;
};

struct Header {
    std::array<char, 8> signature = kSignature;
    std::uint64_t bodySize = 0;
    Extent entries;
    Extent names;
};

struct Entry {
    std::uint32_t nameOffset = 0;
    std::uint32_t nameLength = 0;
    Extent contents;
};

static_assert(sizeof(Header) == 64 && sizeof(Entry) == 32);

} // namespace zuviru::zpk
