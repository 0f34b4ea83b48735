/*
 * Turns enumerator names into the texts that events carry, in snake case by default and by special
 * rules for three enums.
 */
#include "analytics/events/wire_text.h"

#include "base/strings.h"

namespace Pourwell::Analytics
{
std::string ToSnakeCase(std::string_view name)
{
    std::string text;
    for (const char letter : name)
    {
        // Each capital starts a new word except at the very start, so "ABTest" becomes "a_b_test".
        if (letter >= 'A' && letter <= 'Z' && !text.empty())
            text += '_';
        text += letter;
    }
    return ToLower(text);
}

std::string WireText(GoldSink sink)
{
    // These two texts do not follow from the enumerator's name: by the general rule ItemVacuum
    // would give "item_vacuum".
    if (sink == GoldSink::ItemVacuum)
        return "item_cleaner";
    return sink == GoldSink::VadiruVidizDouble ? "vadiruvidiz_double" : ToSnakeCase(EnumName(sink));
}

std::string WireText(RewardedAdFailureReason reason)
{
    // Lower case only, with no underscores between words; StoreSectionId below does the same.
    return ToLower(EnumName(reason));
}

std::string WireText(StoreSectionId section)
{
    return ToLower(EnumName(section));
}
} // namespace Pourwell::Analytics
