/*
 * Checks encodings, hashes, identifiers and compression against known results and by round trips,
 * together with the input that each decoder must refuse.
 */
#include "base/compression.h"
#include "base/encoding.h"
#include "base/errors.h"
#include "base/hashes.h"
#include "base/uuid.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
TEST(Encoding, Base64MatchesThePublishedVectors)
{
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}})
    {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // In turn: padding is missing, a single character carries too few bits for a byte, data
    // follows the padding, and "-" belongs to the URL alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm-v"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Encoding, UriEscapingRoundTrips)
{
    EXPECT_EQ(EscapeUri("a b/한~"), "a%20b%2F%ED%95%9C~");
    // A plus sign is not turned into a space, and broken escapes such as %zz or a cut-off %2 stay
    // as they are.
    EXPECT_EQ(UnescapeUri("a%20b%2F%ED%95%9C+%zz%2"), "a b/한+%zz%2");
}

TEST(Hashes, MatchThePublishedVectors)
{
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Fnv1a32(AsBytes("foobar")), 0xBF9CF968u);
    EXPECT_EQ(Fnv1a64(AsBytes("foobar")), 0x85944171F73967E8ull);
    EXPECT_EQ(Fnv1a32OfUtf16("foobar"), 0xBF9CF968u);
    EXPECT_EQ(Fnv1a32OfUtf16("한a"), 0x95647CCEu);
    EXPECT_EQ(Murmur3Finalize(0), 0u);
    EXPECT_EQ(Murmur3Finalize(1), 0x514E28B7u);
}

TEST(Uuid, IsFreshAndWellFormed)
{
    EXPECT_NE(NewUuid(), NewUuid());
    EXPECT_TRUE(IsUuid(NewUuid()));
    EXPECT_FALSE(IsUuid(NewUuid().substr(1)));
}

TEST(Compression, RoundTripsWithinItsLimitOnly)
{
    const Bytes plain(100'000, 'x');
    Bytes packed = Deflate(plain);

    EXPECT_EQ(Inflate(packed, plain.size()), plain);
    EXPECT_EQ(Gunzip(Gzip(plain), plain.size()), plain);
    // The limit is the unpacked size, so one byte less than the content needs must throw rather
    // than return a shortened result.
    EXPECT_THROW(Inflate(packed, plain.size() - 1), FormatError);
    packed.resize(packed.size() / 2);
    EXPECT_THROW(Inflate(packed, plain.size()), FormatError);
}
} // namespace
} // namespace Pourwell
