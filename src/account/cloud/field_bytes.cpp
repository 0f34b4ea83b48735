/*
 * Encodes and decodes the primitive values of the cloud fields: the writer appends to its buffer,
 * the reader consumes a view from the front. Values carry no type tags, so they must be read in
 * the order and with the types in which they were written.
 */
#include "account/cloud/field_bytes.h"

#include "base/errors.h"

#include <climits>

namespace Pourwell::Account
{
namespace
{
constexpr int GroupBits = 7;
constexpr int MoreGroups = 1 << GroupBits;
constexpr int LongBits = 64;
} // namespace

void FieldWriter::WriteFlags(std::initializer_list<bool> flags)
{
    int byte = 0;
    int bit = 0;
    // The flags true, false, true give 5. One byte has room for eight.
    for (const bool flag : flags)
        byte |= static_cast<int>(flag) << bit++;
    WriteByte(byte);
}

void FieldWriter::WriteVar(std::int64_t value)
{
    // Low group first, with the high bit set while more follow: 300 becomes AC 02. Without the
    // clamp, -1 would be written as FF, which promises another byte.
    for (value = std::max<std::int64_t>(value, 0); value >= MoreGroups; value >>= GroupBits)
        WriteByte(value | MoreGroups);
    WriteByte(value);
}

void FieldWriter::WriteText(std::string_view text)
{
    WriteVar(std::ssize(text));
    WriteBytes(AsBytes(text));
}

void FieldWriter::WriteFixed(std::int64_t value, std::size_t size)
{
    for (std::size_t index = 0; index < size; ++index)
        WriteByte(value >> (index * CHAR_BIT));
}

void FieldReader::ReadFlags(std::initializer_list<bool*> flags)
{
    int byte = ReadByte();
    for (bool* flag : flags)
    {
        *flag = (byte & 1) != 0;
        byte >>= 1;
    }
}

ByteView FieldReader::ReadBytes(std::size_t count)
{
    // Checked first, so a failed read consumes nothing. The result is a view of the reader's
    // bytes, not a copy.
    if (count > _rest.size())
        throw FormatError("payload truncated");
    return std::exchange(_rest, _rest.subspan(count)).first(count);
}

std::uint32_t FieldReader::ReadVarUInt()
{
    // Unsigned, so that a value with bit 63 set is refused as too large.
    const auto value = static_cast<std::uint64_t>(ReadVarLong());
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw FormatError("varuint overflow");
    return static_cast<std::uint32_t>(value);
}

std::int64_t FieldReader::ReadVarLong()
{
    std::uint64_t value = 0;
    // Ten groups at most, at shifts 0 to 63; if the tenth still promises another, the value is
    // refused.
    for (int shift = 0; shift < LongBits; shift += GroupBits)
    {
        const int byte = ReadByte();
        value |= static_cast<std::uint64_t>(byte % MoreGroups) << shift;
        if (byte < MoreGroups)
            return static_cast<std::int64_t>(value);
    }
    throw FormatError("varulong overflow");
}

std::uint64_t FieldReader::ReadFixed(std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < size; ++index)
        value |= static_cast<std::uint64_t>(ReadByte()) << (index * CHAR_BIT);
    return value;
}
} // namespace Pourwell::Account
