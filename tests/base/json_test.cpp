/*
 * Writes and reads records and plain values as JSON and compares the exact text. A record with one
 * field of each awkward kind serves most tests, once with strict reading and once with options
 * that relax it. The remaining tests cover nesting, number forms and escapes.
 */
#include "base/json.h"
#include "base/ordered_map.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
POURWELL_ENUM(Rarity, Common, Rare);

struct Prize
{
    int gold = 7;
    float chance = 0.1f;
    Rarity rarity = Rarity::Rare;
    std::optional<std::string> title = "none";
    std::vector<bool> flags;
    OrderedMap<std::string, std::int64_t> counts;

    POURWELL_JSON_FIELDS(gold, chance, rarity, title, flags, counts)
};

TEST(Json, RecordsAreWrittenInDeclarationOrder)
{
    // The map keeps the order of insertion, so z stays ahead of a. The second count does not fit
    // in 32 bits.
    const Prize prize{.title = std::nullopt, .flags = {true}, .counts = {{"z", 1}, {"a", 5'000'000'000}}};
    const std::string text =
        R"({"gold":7,"chance":0.1,"rarity":1,"title":null,"flags":[true],"counts":{"z":1,"a":5000000000}})";

    EXPECT_EQ(ToJsonText(prize), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Prize>(text)), text);
    const Json compact = ToJson(prize, {.enumsAsNames = true, .omitNulls = true});
    EXPECT_EQ(compact["rarity"], Json("Rare"));
    EXPECT_FALSE(compact.Has("title"));
}

TEST(Json, AbsentKeysKeepDefaultsAndCaseIsAnOption)
{
    const std::string text = R"({"GOLD":1,"rarity":"common","unknown":[]})";
    // Keys must match in case, so "GOLD" is an unknown key here and gold keeps its 7. Enum names
    // are read without regard to case.
    const auto exact = FromJsonText<Prize>(text);

    EXPECT_EQ(exact.gold, 7);
    EXPECT_EQ(exact.title, "none");
    EXPECT_EQ(exact.rarity, Rarity::Common);
    EXPECT_EQ(FromJsonText<Prize>(text, {.ignoreCase = true}).gold, 1);
    // Leniently, a number may come as text, and null is accepted for a plain float.
    EXPECT_EQ(FromJsonText<Prize>(R"({"gold":"12","chance":null})", {.lenient = true}).gold, 12);
}

TEST(Json, RefusesWrongTypesAndBrokenText)
{
    // Even 1.0 is refused for an int, because it is written as a fraction, and 2147483648 is one
    // too large.
    for (const char* text : {R"({"gold":1.0})", R"({"gold":"1"})", R"({"gold":2147483648})", R"({"gold":null})",
                             R"({"rarity":"Epic"})", R"({"flags":{}})", "[]", "", "{", "{} x"})
        EXPECT_THROW(FromJsonText<Prize>(text), JsonError) << text;
}

TEST(Json, NestingIsLimited)
{
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::DefaultMaxDepth)));
    // Text nested this deep must be turned down with a plain false.
    EXPECT_FALSE(Json::TryParse(nested(100'000)));
}

TEST(Json, TextKeepsFractionsApartAndEscapesOnlyWhatItMust)
{
    // When a key comes twice, the later value wins but keeps the place of the first. 1.0 is not
    // shortened to 1.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":1.0,"a":"\ud55c\n\""})").Dump(), R"({"a":"한\n\"","b":1.0})");
    EXPECT_EQ(Json::Object({{"a", Json::Array({1})}, {"b", Json::Array()}}).Dump(1),
              "{\n \"a\": [\n  1\n ],\n \"b\": []\n}");
}

TEST(Json, TextEscapesAtTheEdgesOfPlainAscii)
{
    // Escaping ends right below the space: 1f is escaped, 7f is not. A byte that is not UTF-8
    // turns into the replacement character U+FFFD, whose bytes are ef bf bd.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" ~\x7f", "\" ~\x7f\""},
        {"\x1f", "\"\\u001f\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\b", "\"a\\\\b\""},
        {"\t\r", "\"\\t\\r\""},
        {"한글", "\"한글\""},
        {"bad \xff", "\"bad \xef\xbf\xbd\""},
        {"", "\"\""},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Json(text).Dump(), written) << text;
}
} // namespace
} // namespace Pourwell
