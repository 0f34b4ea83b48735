/*
 * Keeps one saved lock per offer family in the device's preferences, as text made of the scope, a
 * bar and the tier. Resolve returns the saved tier while the scope matches and otherwise takes the
 * tier it is given.
 */
#include "store/offers/iap_tier_lock.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/system/preferences.h"

namespace Pourwell::Store
{
namespace
{
std::string KeyOf(std::string_view family)
{
    return std::string(IapTierLock::PrefPrefix).append(family);
}
} // namespace

int IapTierLock::Resolve(std::string_view family, std::string_view scope, int tier, bool provisional)
{
    const std::optional<Lock> stored = TryParse(Preferences::GetString(KeyOf(family)));
    // A lock from another scope is ignored and then overwritten by the next firm tier, since the
    // key holds the family only.
    if (stored && stored->scope == scope)
        return stored->tier;
    if (!provisional)
    {
        Preferences::SetString(KeyOf(family), Format("{0}|{1}", scope, tier));
        Preferences::Save();
    }
    return tier;
}

std::optional<IapTierLock::Lock> IapTierLock::TryParse(std::string_view raw)
{
    // Split at the last bar, so a scope may contain bars: "a|b|3" gives scope "a|b" and tier 3.
    // Without a bar or a number after it there is no lock.
    const std::size_t bar = raw.rfind('|');
    const std::optional<int> tier = bar == std::string_view::npos ? std::nullopt : ParseInt(raw.substr(bar + 1));
    if (!tier)
        return std::nullopt;
    return Lock{std::string(raw.substr(0, bar)), *tier};
}

void IapTierLock::Clear(std::string_view family)
{
    Preferences::DeleteKey(KeyOf(family));
}
} // namespace Pourwell::Store
