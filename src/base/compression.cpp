/*
 * Compresses and decompresses whole buffers in memory with zlib, as raw deflate data or as gzip.
 * The public functions differ just in the window value they pass to Pack or Unpack, and that value
 * selects the format. Data has to be unpacked in the format it was packed in.
 */
#include "base/compression.h"

#include "base/numbers.h"
#include "base/scope_exit.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace Pourwell
{
namespace
{
// To zlib, a negative window means raw data without header or checksum.
constexpr int RawWindow = -MAX_WBITS;
// Adding 16 asks zlib for the gzip header and trailer.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkSize = 16384;

z_stream StreamOver(ByteView input)
{
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = CheckedCast<uInt>(input.size());
    return stream;
}

Bytes Pack(ByteView bytes, int window)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, window, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationError("Compression could not start.");
    // Frees zlib's state on the throwing paths as well.
    const ScopeExit release([&] { deflateEnd(&stream); });

    // The bound covers the worst case for this stream's settings, so one call with Z_FINISH is
    // enough. It is asked for after deflateInit2, which sets those settings.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = CheckedCast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw InvalidOperationError("Compression failed.");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Unpack(ByteView packed, int window, std::size_t maxBytes)
{
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, window) != Z_OK)
        throw InvalidOperationError("Decompression could not start.");
    const ScopeExit release([&] { inflateEnd(&stream); });

    Bytes bytes;
    std::array<std::uint8_t, ChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;)
    {
        stream.next_out = chunk.data();
        stream.avail_out = ChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that breaks off early ends here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR instead of looping forever.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("The compressed data is damaged.");
        // Checked before the chunk is appended, so the result never grows past maxBytes. Exactly
        // maxBytes is still accepted.
        if (stream.total_out > maxBytes)
            throw FormatError("The compressed data is larger than allowed.");
        // next_out has moved to the end of what this round wrote, so a partly filled chunk adds
        // just that part.
        bytes.insert(bytes.end(), chunk.data(), stream.next_out);
    }
    return bytes;
}
} // namespace

Bytes Deflate(ByteView bytes)
{
    return Pack(bytes, RawWindow);
}

Bytes Inflate(ByteView packed, std::size_t maxBytes)
{
    return Unpack(packed, RawWindow, maxBytes);
}

Bytes Gzip(ByteView bytes)
{
    return Pack(bytes, GzipWindow);
}

Bytes Gunzip(ByteView packed, std::size_t maxBytes)
{
    return Unpack(packed, GzipWindow, maxBytes);
}
} // namespace Pourwell
