/*
 * Keeps the first run's time in the preferences, written once and read back.
 */
#include "platform/segments/install_time.h"

#include "engine/system/preferences.h"
#include "platform/platform_support.h"

namespace Pourwell::Platform
{
void InstallTime::EnsureRecorded(int clearLevel, std::int64_t nowMs)
{
    if (Preferences::HasKey(Key))
        return;
    // A stored 0 also counts as recorded, so later calls leave it.
    StoreLong(Key, clearLevel < 1 ? nowMs : 0);
    Preferences::Save();
}

std::int64_t InstallTime::RecordedMs()
{
    return std::max<std::int64_t>(0, StoredLong(Key));
}
} // namespace Pourwell::Platform
