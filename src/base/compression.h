#pragma once

#include "base/bytes.h"

// The same input always packs to the same bytes. Unpacking throws FormatError for damaged or cut-off data, and as
// soon as the output passes maxBytes.
namespace Pourwell
{
/// Raw deflate, without header or checksum.
Bytes Deflate(ByteView bytes);
Bytes Inflate(ByteView packed, std::size_t maxBytes);

Bytes Gzip(ByteView bytes);
Bytes Gunzip(ByteView packed, std::size_t maxBytes);
} // namespace Pourwell
