#pragma once

#include "platform/ads/ad_attempt.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// Shows the unit's loaded ad without sound. Answers nothing when the ad is on its way, NotReady when none is loaded,
/// and Error when the SDK throws.
std::optional<AdAttemptResult> StartMutedShow(IMediationSdk& sdk, AdUnitFormat format, const std::string& key);
} // namespace Pourwell::Platform
