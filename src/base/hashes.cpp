/*
 * Gathers digests, checksums, quick hashes and random bytes, leaning on OpenSSL and zlib for all
 * but the FNV-1a and MurmurHash3 arithmetic. The FNV functions share one template and differ in
 * hash width and in the unit taken per round.
 */
#include "base/hashes.h"

#include "base/encoding.h"
#include "base/numbers.h"
#include "base/strings.h"

#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

namespace Pourwell
{
namespace
{
template <typename Hash, typename Units>
Hash Fnv1a(const Units& units, Hash hash, Hash prime)
{
    // The unit is mixed in before the multiplication, which wraps by unsigned arithmetic. Empty
    // input returns the basis unchanged.
    for (const auto unit : units)
        hash = (hash ^ unit) * prime;
    return hash;
}
} // namespace

Bytes Sha256(ByteView bytes)
{
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

std::string Sha256Hex(std::string_view text)
{
    return ToHex(Sha256(AsBytes(text)));
}

std::uint32_t Crc32(ByteView bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

std::uint32_t Fnv1a32(ByteView bytes, std::uint32_t basis)
{
    return Fnv1a(bytes, basis, Fnv32Prime);
}

std::uint64_t Fnv1a64(ByteView bytes, std::uint64_t basis)
{
    return Fnv1a(bytes, basis, Fnv64Prime);
}

std::uint32_t Fnv1a32OfUtf16(std::string_view text, std::uint32_t basis)
{
    // ASCII text hashes as in Fnv1a32, but "é", two bytes in UTF-8, is a single round here.
    return Fnv1a(ToUtf16(text), basis, Fnv32Prime);
}

// Each step can be undone, so different inputs never collide; 0 stays 0.
std::uint32_t Murmur3Finalize(std::uint32_t value)
{
    value = (value ^ (value >> 16)) * 0x85EBCA6Bu;
    value = (value ^ (value >> 13)) * 0xC2B2AE35u;
    return value ^ (value >> 16);
}

Bytes SecureRandomBytes(std::size_t count)
{
    Bytes bytes(count);
    // Any result but 1 throws, so an unfilled buffer is never returned.
    if (RAND_bytes(bytes.data(), CheckedCast<int>(count)) != 1)
        throw InvalidOperationError("The system has no random bytes to give.");
    return bytes;
}
} // namespace Pourwell
