#include "local_server/name_rules.h"

#include <gtest/gtest.h>

namespace Pourwell::LocalServer
{
namespace
{
struct NameCase
{
    const char* name;
    bool allowed;
};

TEST(NameRulesTest, EveryScriptIsWelcomeButNothingThatHidesOrReordersText)
{
    const NameCase cases[] = {
        {"수달", true},
        {"Otter Pals", true},
        {"Ümit Öz", true},
        {"محمد", true},
        {"नमस्ते", true},
        {"می\u200Cخوام", true},                               // Persian needs its zero-width non-joiner.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", true}, // A family is joined by zero-width joiners.
        {"東京タワー", true},
        {"Bad\u0007Bell", false},
        {"Tab\tName", false},
        {"Next\u0085Line", false},
        {"\u202Eotter", false},     // Right-to-left override.
        {"a\u2066b\u2069c", false}, // Isolates.
        {"Left\u200Emark", false},
        {"\u200B\u200B\u200B", false}, // Nothing but zero-width spaces.
        {"\u3164\u3164\u3164", false}, // Hangul fillers, drawn as nothing.
        {"A\u200B", false},            // One visible character.
        {"Ad\u200Bmin", false},        // A staff word, split by a zero-width space.
        {"<b>hi", false},
        {"x", false},
        {"Thirteen char", false},
    };
    for (const NameCase& nameCase : cases)
        EXPECT_EQ(NameRules::IsAllowed(nameCase.name), nameCase.allowed) << nameCase.name;
}

TEST(NameRulesTest, NamesAreComparedAsTheyShow)
{
    EXPECT_EQ(NameRules::Folded("Otter\u200B Pals\uFEFF"), NameRules::Folded("otter pals"));
    EXPECT_EQ(NameRules::Visible("수\u200B달"), "수달");
    EXPECT_EQ(NameRules::Visible("می\u200Cخوام"), "میخوام");
}
} // namespace
} // namespace Pourwell::LocalServer
