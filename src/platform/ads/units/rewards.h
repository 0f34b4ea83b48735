#pragma once

#include "platform/ads/ad_attempt.h"
#include "platform/ads/units/missing_close_watchdog.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// The rewarded ad unit. A request succeeds when the ad closes after its reward was earned.
class Rewards : public Tracked
{
public:
    Rewards(IMediationSdk& sdk, std::string key) : _sdk(sdk), _key(std::move(key)) {}

    void InitializeRewardAds();
    void LoadRewardedAd();
    /// The callback runs before the attempt is finished, so it can still mark the reward as granted.
    void ShowReward(AdCallback success, RewardFailureCallback failure, AdAttemptPtr attempt);

private:
    struct Request
    {
        AdCallback success;
        RewardFailureCallback failure;
        AdAttemptPtr attempt;
        bool isRewardEarned = false;
        MissingCloseWatchdog watchdog;
    };

    /// Without a reason it is a success.
    struct Ending
    {
        std::optional<RewardedAdFailureReason> reason;
        AdAttemptResult result;
    };

    void Complete(Ending ending);
    void CompleteAndReload(Ending ending);
    bool IsOwn(const AdInfo& info) const { return info.adUnitId.empty() || info.adUnitId == _key; }

    void OnLoaded(const AdInfo& info);
    void OnDisplayed(const AdInfo& info);
    void OnLoadFailed(const AdInfo& info, int errorCode);
    void OnDisplayFailed(const AdInfo& info);
    void OnHidden(const AdInfo& info);
    void OnRewardReceived(const AdInfo& info);

    // The watchdog ends a request whose ad never reports its closing, once the app is back in front. It pays only a
    // reward that the SDK has reported as earned.
    void OnRawForegroundChanged(bool isForeground);
    void TickWatchdog();

    IMediationSdk& _sdk;
    std::string _key;
    std::optional<Request> _request;
    bool _isDeliveringTerminalCallback = false;
    /// A show has ended and the next ad has not loaded yet.
    bool _awaitingLifecycleReset = false;
};
} // namespace Pourwell::Platform
