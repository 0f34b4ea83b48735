#pragma once

#include "platform/ads/ad_attempt.h"
#include "platform/ads/units/missing_close_watchdog.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// The interstitial ad unit: it loads ahead, takes one request at a time, and ends each with exactly one callback.
class Interstitial : public Tracked
{
public:
    static constexpr float MissingCallbackTimeoutSeconds = MissingCloseWatchdog::TimeoutSeconds;
    static constexpr float MaxWatchdogStepSeconds = MissingCloseWatchdog::MaxStepSeconds;
    static constexpr double StaleLoadSeconds = 60.0;

    Interstitial(IMediationSdk& sdk, std::string key) : _sdk(sdk), _key(std::move(key)) {}

    void InitializeInterstitialAds();
    void LoadInterstitial();
    /// Asks again for a load that has had no answer for a minute.
    void ReloadIfStale();
    void ShowInterstitial(AdCallback success, AdCallback failure, std::string cooldownKey, AdAttemptPtr attempt);

private:
    struct Request
    {
        AdCallback success;
        AdCallback failure;
        std::string cooldownKey;
        AdAttemptPtr attempt;
        MissingCloseWatchdog watchdog;
    };

    void EndCommand(AdAttemptResult result);

    void OnDisplayed(const AdInfo& info);
    void OnLoaded(const AdInfo& info);
    void OnLoadFailed(const AdInfo& info, int errorCode);
    void OnDisplayFailed(const AdInfo& info);
    void OnHidden(const AdInfo& info);

    // The watchdog ends a request whose ad never reports its closing, once the app is back in front.
    void OnRawForegroundChanged(bool isForeground);
    void TickWatchdog();

    IMediationSdk& _sdk;
    std::string _key;
    std::optional<Request> _request;
    /// When the load that is under way was asked for.
    std::optional<double> _loadingSince;
    /// A show has ended and the next ad has not loaded yet.
    bool _awaitingLifecycleReset = false;
};
} // namespace Pourwell::Platform
