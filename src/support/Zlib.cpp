/*
 * Packs and unpacks whole zlib streams in memory.
 */
#include "support/Zlib.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <array>

namespace veyra {
namespace {

constexpr std::size_t kMostInflated = 64 << 20;

}

Result<std::string> zlibInflate(std::string_view bytes, std::string_view source) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string inflated;
    std::array<char, 16384> chunk{};
    int status = inflateInit(&stream);
    // Z_OK means there is more to do. Input that stops short ends the loop with Z_BUF_ERROR, so a
    // cut-off stream gives an error and not a short result.
    while (status == Z_OK && inflated.size() <= kMostInflated) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // With 384 of the 16384 bytes still free, 16000 are appended.
        inflated.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);

    if (status == Z_STREAM_END) return inflated;
    return Error{fmt::format("{}: {}", source, status == Z_OK ? "too large when unpacked" : "broken zlib stream")};
}

std::string zlibDeflate(std::string_view bytes) {
    // Room for the worst case, since packing can make small input larger; compress() then sets
    // size to what it wrote.
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    deflated.resize(size);
    return deflated;
}

}
