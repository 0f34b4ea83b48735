#pragma once

#include "base/bytes.h"

#include <initializer_list>
#include <string>

// The values of which the cloud's fields are made. Fixed sizes are little-endian.
namespace Pourwell::Account
{
class FieldWriter
{
public:
    /// Its low eight bits.
    void WriteByte(std::int64_t value) { _bytes.push_back(static_cast<std::uint8_t>(value)); }
    /// The first flag is bit 0.
    void WriteFlags(std::initializer_list<bool> flags);
    void WriteBytes(ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    void WriteInt32(std::int64_t value) { WriteFixed(value, sizeof(std::int32_t)); }
    void WriteInt64(std::int64_t value) { WriteFixed(value, sizeof(std::int64_t)); }
    /// In seven-bit groups. A negative value is written as 0.
    void WriteVar(std::int64_t value);
    /// Its length, then its bytes.
    void WriteText(std::string_view text);

    const Bytes& Written() const { return _bytes; }

private:
    void WriteFixed(std::int64_t value, std::size_t size);

    Bytes _bytes;
};

/// Throws FormatError for whatever it cannot read. The bytes must outlive it.
class FieldReader
{
public:
    explicit FieldReader(ByteView bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }
    ByteView Rest() const { return _rest; }

    int ReadByte() { return ReadBytes(1).front(); }
    /// The first flag is bit 0.
    void ReadFlags(std::initializer_list<bool*> flags);
    ByteView ReadBytes(std::size_t count);
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadFixed(sizeof(std::int32_t))); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadFixed(sizeof(std::int64_t))); }
    std::uint32_t ReadVarUInt();
    /// These two keep the bit pattern.
    int ReadVarInt() { return static_cast<int>(ReadVarUInt()); }
    std::int64_t ReadVarLong();
    std::string ReadText() { return std::string(AsText(ReadBytes(ReadVarUInt()))); }

private:
    std::uint64_t ReadFixed(std::size_t size);

    ByteView _rest;
};
} // namespace Pourwell::Account
