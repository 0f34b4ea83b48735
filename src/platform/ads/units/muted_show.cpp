/*
 * Checks that an ad is ready, mutes the SDK and starts the show, turning exceptions into a result
 * so that the calling units can end their request in the normal way.
 */
#include "platform/ads/units/muted_show.h"

namespace Pourwell::Platform
{
std::optional<AdAttemptResult> StartMutedShow(IMediationSdk& sdk, AdUnitFormat format, const std::string& key)
{
    try
    {
        if (!sdk.IsReady(format, key))
            return AdAttemptResult::NotReady;
        // Muting comes before the show, so the ad starts without sound.
        sdk.SetMuted(true);
        sdk.Show(format, key);
        return std::nullopt;
    }
    catch (const std::exception&)
    {
        return AdAttemptResult::Error;
    }
}
} // namespace Pourwell::Platform
