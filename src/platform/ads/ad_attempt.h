#pragma once

#include "base/json.h"
#include "platform/ads/ad_kinds.h"

#include <memory>

namespace Pourwell::Platform
{
/// The analytics record of one request for a full-screen ad. Finishing it sends its event; later changes are ignored.
class AdAttempt
{
public:
    /// The level is 0 outside a tracked stage. An item id goes with the placement "item", and only with it.
    AdAttempt(int level, std::string_view adType, std::string_view placement, std::int64_t stageAttemptId,
              std::string_view policySource, std::optional<std::string> itemId = {});

    void SetAdUnit(std::string_view adUnitId);
    void Displayed(std::string_view network, std::string_view adUnitId);
    /// For the success callback of a rewarded ad, once the reward has really been granted.
    void RewardGranted();
    void Finish(AdAttemptResult result);

private:
    std::string ResultText(AdAttemptResult result) const;

    Json _properties;
    double _requestedAt = 0.0;
    bool _displayed = false;
    bool _finished = false;
};

/// Shared by the caller and the ad unit. It may be null wherever it is taken.
using AdAttemptPtr = std::shared_ptr<AdAttempt>;

void FinishAttempt(const AdAttemptPtr& attempt, AdAttemptResult result);
} // namespace Pourwell::Platform
