#pragma once

#include "engine/tasks/task.h"
#include "platform/ads/ad_attempt.h"
#include "platform/sdk/ads_sdk.h"

namespace Pourwell::Platform
{
/// The app-open ad unit, which has a service of its own. A failed load is not tried again.
class AppOpen : public Tracked
{
public:
    static constexpr std::string_view NetworkName = "appopen";
    /// Game seconds.
    static constexpr double ShowDelay = 0.5;

    explicit AppOpen(std::string key) : _key(std::move(key)) {}

    void InitializeAppOpenAds();
    Task<> ShowAppOpenAd(AdAttemptPtr attempt);

private:
    void LoadAppOpenAd();
    void OnLoaded(std::shared_ptr<IAppOpenAd> ad, const std::string& error);
    void OnImpressionRecorded();
    void OnClosed();
    void OnFailedToOpen(const std::string& error);
    void EndShow(AdAttemptResult result);

    std::string _key;
    std::shared_ptr<IAppOpenAd> _appOpenAd;
    AdAttemptPtr _attempt;
    bool _showing = false;
};
} // namespace Pourwell::Platform
