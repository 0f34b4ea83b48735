/*
 * Decides whether a name may be used, and reduces names to the form in which they are compared.
 * IsAllowed and Folded share Visible, which decodes the name and drops its invisible characters,
 * so these neither help to reach the minimum length nor hide a reserved word.
 */
#include "local_server/name_rules.h"

#include "base/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace Pourwell::LocalServer::NameRules
{
namespace
{
/// Nobody shall pass for the game's staff.
constexpr std::string_view ReservedWords[] = {"admin", "moderator", "official", "pourwell", "운영자", "관리자"};

struct Range
{
    char32_t first;
    char32_t last;
};

/// The marks, embeddings, overrides and isolates that reorder the text around them.
constexpr std::array BidirectionalFormatting = {
    Range{U'\u061C', U'\u061C'},
    Range{U'\u200E', U'\u200F'},
    Range{U'\u202A', U'\u202E'},
    Range{U'\u2066', U'\u2069'},
};

bool IsBidirectionalFormatting(char32_t character)
{
    return std::ranges::any_of(BidirectionalFormatting,
                               [&](Range range) { return character >= range.first && character <= range.last; });
}

/// Drawn as nothing wherever it stands: zero-width and format characters, and fillers.
bool IsDefaultIgnorable(char32_t character)
{
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable;
}

bool BreaksLabels(char32_t character)
{
    return IsControl(character) || IsBidirectionalFormatting(character) || character == U'<' || character == U'>';
}
} // namespace

std::string Visible(std::string_view name)
{
    std::u32string characters = ToCodePoints(name);
    std::erase_if(characters, IsDefaultIgnorable);
    return ToUtf8(characters);
}

bool IsAllowed(std::string_view name)
{
    const int length = Utf16Length(name);
    // This looks at the name as it was given: Visible would drop the very formatting characters
    // that are refused here. Invisible characters still count towards the maximum.
    if (length < MinLength || length > MaxLength || std::ranges::any_of(ToCodePoints(name), BreaksLabels))
        return false;
    const std::string visible = Visible(name);
    // The minimum is tested again on what is left: "a" with a zero-width space has length 2 above,
    // but 1 here, and is refused.
    return !IsBlank(visible) && Utf16Length(visible) >= MinLength &&
           std::ranges::none_of(ReservedWords,
                                [&](std::string_view word) { return ContainsIgnoreCase(visible, word); });
}

std::string Folded(std::string_view name)
{
    return ToLower(Visible(name));
}
} // namespace Pourwell::LocalServer::NameRules
