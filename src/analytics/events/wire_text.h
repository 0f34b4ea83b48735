#pragma once

#include "analytics/analytics_types.h"

namespace Pourwell::Analytics
{
/// "RetryMidgame" as "retry_midgame".
std::string ToSnakeCase(std::string_view name);

/// The text that an enumerator travels as: its name in snake case, but for the overloads below.
template <NamedEnum E>
std::string WireText(E value)
{
    return ToSnakeCase(EnumName(value));
}

std::string WireText(GoldSink sink);
std::string WireText(RewardedAdFailureReason reason);
std::string WireText(StoreSectionId section);
} // namespace Pourwell::Analytics
