/*
 * Checks that features share for their settings: one turns collected messages into a single
 * exception, the other appends at most one message about a time zone.
 */
#include "events/common/feature_config.h"

#include "base/format.h"
#include "base/strings.h"
#include "server/time/managed_time_zones.h"

namespace Pourwell
{
void RequireValidConfig(std::string_view featureName, const std::vector<std::string>& messages)
{
    if (!messages.empty())
        throw InvalidOperationError(Format("Invalid {0} config:\n{1}", featureName, Join(messages, "\n")));
}

void ValidateTimeZone(const std::string& timeZoneId, std::vector<std::string>& messages, std::string_view notManaged)
{
    // A managed zone returns before the general lookup, which only decides whether the message
    // says unmanaged or unsupported.
    if (IsBlank(timeZoneId))
        messages.emplace_back("A time zone ID is required.");
    else if (Core::ManagedTimeZones::IsManaged(timeZoneId))
        return;
    else if (TimeZone::Find(timeZoneId))
        messages.push_back(Format("Time zone ID '{0}' {1}", timeZoneId, notManaged));
    else
        messages.push_back(Format("Unsupported time zone ID: {0}.", timeZoneId));
}
} // namespace Pourwell
