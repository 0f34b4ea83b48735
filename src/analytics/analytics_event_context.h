#pragma once

#include "base/enum.h"

#include <optional>

namespace Pourwell::Analytics
{
POURWELL_ENUM(AnalyticsEventContextState, Unconfigured, Enabled, Suppressed);

/// The level that events are about, set by each scene as it starts. Test stages and previews suppress it.
class AnalyticsEventContext
{
public:
    static AnalyticsEventContextState State();
    static void SetCurrentLevel(int level);
    static void Suppress();
    static std::optional<int> TryGetCurrentLevel();
    static void ResetStatics();
};
} // namespace Pourwell::Analytics
