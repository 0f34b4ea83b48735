#pragma once

#include "base/bytes.h"

namespace Pourwell
{
inline constexpr std::uint32_t Fnv32Basis = 2166136261u;
inline constexpr std::uint32_t Fnv32Prime = 16777619u;
inline constexpr std::uint64_t Fnv64Basis = 14695981039346656037ull;
inline constexpr std::uint64_t Fnv64Prime = 1099511628211ull;

Bytes Sha256(ByteView bytes);
/// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view text);
std::uint32_t Crc32(ByteView bytes);

/// FNV-1a. Pass an earlier result as the basis to go on from it.
std::uint32_t Fnv1a32(ByteView bytes, std::uint32_t basis = Fnv32Basis);
std::uint64_t Fnv1a64(ByteView bytes, std::uint64_t basis = Fnv64Basis);
/// FNV-1a that takes one whole UTF-16 unit a round.
std::uint32_t Fnv1a32OfUtf16(std::string_view text, std::uint32_t basis = Fnv32Basis);
/// The finalizer of MurmurHash3: spreads a value's bits, so that neighbouring values land far apart.
std::uint32_t Murmur3Finalize(std::uint32_t value);

/// Bytes that nobody can predict, for tokens and ids.
Bytes SecureRandomBytes(std::size_t count);
} // namespace Pourwell
