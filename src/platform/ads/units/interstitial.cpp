/*
 * Keeps an interstitial loaded ahead and runs one show request at a time. ShowInterstitial stores
 * the request, and SDK events, a refused start or the watchdog bring it to EndCommand, which
 * answers the caller, finishes the attempt, stamps the cooldown and sees to the next load. After
 * an ending the unit refuses shows until OnLoaded reports a new ad.
 */
#include "platform/ads/units/interstitial.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "platform/ads/ad_revenue_logger.h"
#include "platform/ads/ads_gates.h"
#include "platform/ads/units/muted_show.h"
#include "platform/callbacks.h"

namespace Pourwell::Platform
{
namespace
{
constexpr AdUnitFormat UnitFormat = AdUnitFormat::Interstitial;
} // namespace

void Interstitial::InitializeInterstitialAds()
{
    // The handlers are added before the first load, so that its answer finds them in place.
    AdEvents& events = _sdk.Events(UnitFormat);
    events.Displayed.Add(this, &Interstitial::OnDisplayed);
    events.Loaded.Add(this, &Interstitial::OnLoaded);
    events.LoadFailed.Add(this, &Interstitial::OnLoadFailed);
    events.Hidden.Add(this, &Interstitial::OnHidden);
    events.DisplayFailed.Add(this, &Interstitial::OnDisplayFailed);
    events.RevenuePaid.Add(this, [](const AdInfo& info) { AdRevenueLogger::Send(UnitFormat, info); });
    ApplicationEventSystem::RawForegroundChanged.Add(this, &Interstitial::OnRawForegroundChanged);
    FrameLoop::On(FramePhase::Tasks).Add(this, &Interstitial::TickWatchdog);
    LoadInterstitial();
}

void Interstitial::LoadInterstitial()
{
    // The start time also serves as the "load under way" flag, so repeated calls do not stack up
    // requests.
    if (_loadingSince)
        return;
    _loadingSince = Time::RealNow();
    _sdk.Load(UnitFormat, _key);
}

void Interstitial::ReloadIfStale()
{
    // A load asked for at second 100 is left alone at 150; at 160 its time is dropped and the load
    // is asked for again. With no load under way, the call simply starts one.
    if (_loadingSince && Time::RealNow() - *_loadingSince >= StaleLoadSeconds)
        _loadingSince.reset();
    LoadInterstitial();
}

void Interstitial::ShowInterstitial(AdCallback success, AdCallback failure, std::string cooldownKey,
                                    AdAttemptPtr attempt)
{
    if (attempt)
        attempt->SetAdUnit(_key);
    // A refused request gets its failure callback at once and leaves the running request, the
    // watching flag and the cooldown alone. If the unit is only waiting for its next ad, the
    // refusal is also a chance to renew a load that got no answer.
    if (_request || _awaitingLifecycleReset)
    {
        if (!_request)
            ReloadIfStale();
        FinishAttempt(attempt, AdAttemptResult::Error);
        return CallIfSet(failure);
    }

    // Stored before the show starts, because EndCommand ignores an ending without a request. The
    // new value also brings a fresh watchdog.
    _request = {std::move(success), std::move(failure), std::move(cooldownKey), std::move(attempt)};
    ApplicationEventSystem::SetIsWatchingAd(true);
    // A refusal means that no ad is coming to report its closing, so the request is ended right
    // here.
    if (const std::optional<AdAttemptResult> refusal = StartMutedShow(_sdk, UnitFormat, _key))
        EndCommand(*refusal);
}

void Interstitial::EndCommand(AdAttemptResult result)
{
    // Several events can report the end of the same show; only the first finds a request.
    if (!_request)
        return;
    // Taken out before the callback runs, so an ending that arrives during the callback cannot
    // answer twice. A new show asked for by the callback is still refused, through the flag set on
    // the next line.
    const Request request = *std::exchange(_request, std::nullopt);
    _awaitingLifecycleReset = true;
    // NotReady says nothing about a load under way, so its start time is kept and no second load
    // is piled on before it is stale. After other results the time is cleared, and ReloadIfStale
    // loads at once.
    if (result != AdAttemptResult::NotReady)
        _loadingSince.reset();
    ApplicationEventSystem::SetIsWatchingAd(false);

    const auto answer = [&] { CallIfSet(result == AdAttemptResult::Impression ? request.success : request.failure); };
    // The caller's callback comes first, then the attempt is finished. The cooldown is stamped
    // whatever the result was, so a failure counts like a shown ad.
    RunThen(answer, [&] {
        FinishAttempt(request.attempt, result);
        if (!request.cooldownKey.empty())
            AdExtension::UpdateLastCooldownTime(request.cooldownKey);
        ReloadIfStale();
    });
}

void Interstitial::OnDisplayed(const AdInfo& info)
{
    if (info.adUnitId == _key && _request && _request->attempt)
        _request->attempt->Displayed(info.networkName, info.adUnitId);
}

void Interstitial::OnLoaded(const AdInfo& info)
{
    if (info.adUnitId != _key)
        return;
    // A loaded ad opens the unit to shows again.
    _awaitingLifecycleReset = false;
    _loadingSince.reset();
    Log::Info("OnInterstitialLoadedEvent: {0}", _sdk.CountryCode());
}

void Interstitial::OnLoadFailed(const AdInfo& info, int errorCode)
{
    if (info.adUnitId != _key)
        return;
    Log::Info("OnInterstitialFailedEvent");
    _loadingSince.reset();
    // With a request open, EndCommand ends it and takes care of the reload; otherwise the load is
    // repeated directly.
    if (_request)
        EndCommand(errorCode == AdEvents::NoFillErrorCode ? AdAttemptResult::NoFill : AdAttemptResult::Error);
    else
        LoadInterstitial();
}

void Interstitial::OnDisplayFailed(const AdInfo& info)
{
    if (info.adUnitId != _key)
        return;
    Log::Info("OnInterstitialDisplayFailedEvent");
    EndCommand(AdAttemptResult::Error);
}

void Interstitial::OnHidden(const AdInfo& info)
{
    if (info.adUnitId != _key)
        return;
    Log::Info("OnInterstitialDismissedEvent");
    EndCommand(AdAttemptResult::Impression);
}

void Interstitial::OnRawForegroundChanged(bool isForeground)
{
    // The watchdog lives in the request, so foreground changes between shows do not count.
    if (_request)
        _request->watchdog.OnRawForegroundChanged(isForeground);
}

void Interstitial::TickWatchdog()
{
    if (!_request || !_request->watchdog.Tick())
        return;
    Log::Error("[Interstitial] 광고 종료 콜백 누락 — 포그라운드 복귀 후 타임아웃으로 마무리");
    // A missing close ends as an error, so the failure callback runs even if the ad was displayed.
    // A closing that arrives after this finds no request and changes nothing.
    EndCommand(AdAttemptResult::Error);
}
} // namespace Pourwell::Platform
