/*
 * Checks number formatting, enum names, text handling and exact decimals, mostly at the values
 * where rounding, signs or character borders matter.
 */
#include "base/decimal.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
// Plum follows Pear and so is 6, which leaves 3 without a name.
POURWELL_ENUM(Fruit, Apple, Pear = 5, Plum, Unripe = -1);

TEST(Format, RendersNumbersUnderEachCode)
{
    // Halves round away from zero, so 2.5 gives 3. As a float, 1.005 lies slightly below that
    // value yet gives 1.01, so its short decimal form is what gets rounded. A result of zero loses
    // its minus sign, an unnamed enum value prints as its number, and an empty optional prints
    // nothing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Format("{0:00}:{1:00}", 1, 42), "01:42"},
        {Format("{0:N0} {1:N0} {2:N0}", 999, 1240, -1234567), "999 1,240 -1,234,567"},
        {Format("{0:F1} {1:F1} {2:F0}", 0.25f, 9.96, 2.5), "0.3 10.0 3"},
        {Format("{0:0.##} {1:0.##} {2:0.##}", 1.0f, 1.005f, -0.001), "1 1.01 0"},
        {Format("{0:D3} {1:X4} {2:x}", -7, 255, -1), "-007 00FF ffffffff"},
        {Format("{0:+0;-0;0} {1:+0;-0;0} {2:+0;-0;0}", 3, -3, 0), "+3 -3 0"},
        {Format("{0} {1} {2}", 0.1f, 0.1, 100.0f), "0.1 0.1 100"},
        {Format("{0:0%}", 0.645f), "65%"},
        {Format("[{0,3}|{0,-3}] {{{1}}}", 7, true), "[  7|7  ] {True}"},
        {Format("{0} {1} {2}", Fruit::Plum, static_cast<Fruit>(3), std::optional<int>()), "Plum 3 "},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesBadFormats)
{
    // Only one argument is passed, so {1} already points past the end.
    for (const char* format : {"{1}", "{0", "}", "{x}", "{-1}", "{0:Q}", "{0:N999}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(Enum, KnowsExplicitAndFollowingValues)
{
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
    EXPECT_EQ(ParseEnum<Fruit>("unripe", true), Fruit::Unripe);
    EXPECT_EQ(ParseEnum<Fruit>("plum"), std::nullopt);
    EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Unripe}));
}

TEST(Strings, CountAndCutWithoutSplittingCharacters)
{
    const std::string text = "a한😀";
    // The Latin letter and the Hangul syllable take one UTF-16 unit each and the emoji takes two.
    // A limit of 3 would split that pair, so the emoji is dropped whole.
    EXPECT_EQ(Utf16Length(text), 4);
    EXPECT_EQ(TruncateUtf16(text, 3), "a한");
    EXPECT_EQ(TruncateUtf16(text, 4), text);
    // A syllable of jamo, and a letter with its accent, are not split.
    EXPECT_EQ(TruncateUtf16("a\u1112\u1161\u11AB", 3), "a");
    EXPECT_EQ(TruncateUtf16("ae\u0301", 2), "a");
    EXPECT_EQ(TruncateUtf16("ae\u0301", 3), "ae\u0301");
    EXPECT_EQ(ToUtf16(text), u"a한😀");
    EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
    // The byte C3 announces a second byte, and "(" cannot be one.
    EXPECT_FALSE(IsValidUtf8("\xC3("));
}

TEST(Strings, ParseOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last text is one more than the largest int and must not wrap round.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Decimal, IsExact)
{
    // Amounts are kept as whole millionths, so 0.1 is exactly 100,000 and 1E-05 is 10.
    EXPECT_EQ(Decimal::Parse("0.1")->Micros(), 100'000);
    EXPECT_EQ(Decimal::Parse("4.99")->ToString(), "4.99");
    EXPECT_EQ(Decimal::Parse("-1234.5")->ToString("N2"), "-1,234.50");
    EXPECT_EQ(Decimal::Parse("1E-05")->Micros(), 10);
    EXPECT_EQ(Decimal::Parse("1e300"), std::nullopt);
}
} // namespace
} // namespace Pourwell
