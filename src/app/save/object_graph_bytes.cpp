/*
 * Turns numbers and strings into the bytes of the object graph and back. Numbers of every width go
 * through the two Unsigned methods, and everything the reader consumes passes through Take, which
 * checks the bounds.
 */
#include "app/save/object_graph_bytes.h"

#include "base/errors.h"

#include <climits>

namespace Pourwell
{
namespace
{
// A string's length comes seven bits at a time, low bits first; the eighth bit says that more follow.
constexpr int LengthBits = 7;
constexpr unsigned MoreFollows = 1u << LengthBits;
// Five groups of seven bits hold 35 bits, enough for any 32-bit length.
constexpr int MaxLengthBytes = 5;
} // namespace

// A length of 300 gives the bytes 0xAC and 0x02: the low seven bits, 44, with the top bit set,
// then 300 >> 7 = 2. An empty text is a single zero byte.
GraphWriter& GraphWriter::String(std::string_view text)
{
    std::size_t length = text.size();
    for (; length >= MoreFollows; length >>= LengthBits)
        Byte(static_cast<std::uint8_t>(length | MoreFollows));
    return Byte(static_cast<std::uint8_t>(length)).Raw(text);
}

GraphWriter& GraphWriter::Raw(std::string_view bytes)
{
    _bytes += bytes;
    return *this;
}

GraphWriter& GraphWriter::Unsigned(std::uint64_t value, std::size_t size)
{
    // Shifting makes the order independent of the machine: the Int 258 becomes 2, 1, 0, 0.
    for (std::size_t index = 0; index < size; ++index)
        _bytes.push_back(static_cast<char>(value >> (index * CHAR_BIT)));
    return *this;
}

std::string GraphReader::String()
{
    std::uint64_t length = 0;
    for (int index = 0; index < MaxLengthBytes; ++index)
    {
        const std::uint64_t part = Byte();
        length |= (part % MoreFollows) << (index * LengthBits);
        if (part < MoreFollows)
            return std::string(Take(length));
    }
    throw FormatError("A string's length is malformed.");
}

void GraphReader::Expect(std::string_view bytes)
{
    if (Take(bytes.size()) != bytes)
        throw FormatError("The object graph is not that of a save.");
}

// The view points into the reader's input, which must outlive it.
std::string_view GraphReader::Take(std::size_t size)
{
    if (size > _rest.size())
        throw FormatError("The object graph ends too soon.");
    const std::string_view taken = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return taken;
}

std::uint64_t GraphReader::Unsigned(std::size_t size)
{
    const std::string_view bytes = Take(size);
    std::uint64_t value = 0;
    // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over the
    // higher bytes.
    for (std::size_t index = 0; index < size; ++index)
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes[index])} << (index * CHAR_BIT);
    return value;
}
} // namespace Pourwell
