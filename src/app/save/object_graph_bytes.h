#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Pourwell
{
/// The kinds of record that the save uses of the object-graph format MS-NRBF.
enum class GraphRecord : std::uint8_t
{
    StreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MemberReference = 9,
    MessageEnd = 11,
    Library = 12,
    ObjectArray = 16
};

/// Writes the format's little-endian numbers and length-prefixed strings.
class GraphWriter
{
public:
    GraphWriter& Record(GraphRecord kind) { return Byte(static_cast<std::uint8_t>(kind)); }
    GraphWriter& Byte(std::uint8_t value) { return Unsigned(value, sizeof value); }
    GraphWriter& Int(std::int32_t value) { return Unsigned(static_cast<std::uint32_t>(value), sizeof value); }
    GraphWriter& Long(std::uint64_t value) { return Unsigned(value, sizeof value); }
    GraphWriter& Float(float value) { return Int(std::bit_cast<std::int32_t>(value)); }
    GraphWriter& String(std::string_view text);
    GraphWriter& Raw(std::string_view bytes);

    const std::string& Bytes() const { return _bytes; }

private:
    GraphWriter& Unsigned(std::uint64_t value, std::size_t size);

    std::string _bytes;
};

/// Reads what GraphWriter writes. Running out of bytes, or meeting the wrong ones, throws FormatError.
class GraphReader
{
public:
    explicit GraphReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Unsigned(sizeof(std::uint8_t))); }
    std::int32_t Int() { return static_cast<std::int32_t>(Unsigned(sizeof(std::int32_t))); }
    std::uint64_t Long() { return Unsigned(sizeof(std::uint64_t)); }
    float Float() { return std::bit_cast<float>(Int()); }
    std::string String();
    /// Passes over bytes that must be exactly these.
    void Expect(std::string_view bytes);

    std::size_t Remaining() const { return _rest.size(); }

private:
    std::string_view Take(std::size_t size);
    std::uint64_t Unsigned(std::size_t size);

    std::string_view _rest;
};
} // namespace Pourwell
