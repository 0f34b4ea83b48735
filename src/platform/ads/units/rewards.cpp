/*
 * Runs one rewarded show at a time and pays only for an ad whose reward was reported. ShowReward
 * stores the request, OnRewardReceived marks it as earned, and the closing or the watchdog decides
 * between success and failure. Complete answers the caller and finishes the attempt;
 * CompleteAndReload also asks for the next ad and blocks new shows until it has loaded.
 */
#include "platform/ads/units/rewards.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/ads/ad_revenue_logger.h"
#include "platform/ads/units/muted_show.h"
#include "platform/callbacks.h"

namespace Pourwell::Platform
{
namespace
{
using Reason = RewardedAdFailureReason;

constexpr AdUnitFormat UnitFormat = AdUnitFormat::Rewarded;
} // namespace

void Rewards::InitializeRewardAds()
{
    AdEvents& events = _sdk.Events(UnitFormat);
    events.Loaded.Add(this, &Rewards::OnLoaded);
    events.Displayed.Add(this, &Rewards::OnDisplayed);
    events.LoadFailed.Add(this, &Rewards::OnLoadFailed);
    events.DisplayFailed.Add(this, &Rewards::OnDisplayFailed);
    events.Hidden.Add(this, &Rewards::OnHidden);
    events.RewardReceived.Add(this, &Rewards::OnRewardReceived);
    events.RevenuePaid.Add(this, [this](const AdInfo& info) {
        // An event without a unit id passes as this unit's own, here and in the other handlers
        // that use IsOwn.
        if (IsOwn(info))
            AdRevenueLogger::Send(UnitFormat, info);
    });
    ApplicationEventSystem::RawForegroundChanged.Add(this, &Rewards::OnRawForegroundChanged);
    FrameLoop::On(FramePhase::Tasks).Add(this, &Rewards::TickWatchdog);
    LoadRewardedAd();
}

void Rewards::LoadRewardedAd()
{
    _sdk.Load(UnitFormat, _key);
}

void Rewards::ShowReward(AdCallback success, RewardFailureCallback failure, AdAttemptPtr attempt)
{
    if (attempt)
        attempt->SetAdUnit(_key);
    // A new show has to wait for three things: the running request, the callback of the last one,
    // and the load that follows a show. A refusal answers only the new caller.
    if (_request || _isDeliveringTerminalCallback || _awaitingLifecycleReset)
    {
        FinishAttempt(attempt, AdAttemptResult::Error);
        return CallIfSet(failure, Reason::Error);
    }

    // The fields not listed take their defaults, so each request starts with no reward earned and
    // a fresh watchdog.
    _request = {std::move(success), std::move(failure), std::move(attempt)};
    ApplicationEventSystem::SetIsWatchingAd(true);
    // The caller hears NoFill when no ad is ready, while the attempt records NotReady. A refused
    // start goes to Complete alone, so it triggers no load and does not block the next request.
    if (const std::optional<AdAttemptResult> refusal = StartMutedShow(_sdk, UnitFormat, _key))
        Complete({*refusal == AdAttemptResult::NotReady ? Reason::NoFill : Reason::Error, *refusal});
}

void Rewards::Complete(Ending ending)
{
    if (!_request)
        return;
    // Emptied before the callback, so a second ending during it finds no request and returns.
    const Request request = *std::exchange(_request, std::nullopt);
    ApplicationEventSystem::SetIsWatchingAd(false);
    // With the request gone, this flag is what refuses a show that the callback itself asks for.
    _isDeliveringTerminalCallback = true;

    const auto answer = [&] {
        ending.reason ? CallIfSet(request.failure, *ending.reason) : CallIfSet(request.success);
    };
    // The flag is lifted and the attempt finished only after the callback, which may still mark
    // the reward on the attempt.
    RunThen(answer, [&] {
        _isDeliveringTerminalCallback = false;
        FinishAttempt(request.attempt, ending.result);
    });
}

void Rewards::CompleteAndReload(Ending ending)
{
    // Has to be read before Complete empties the request. A load failure with no request open does
    // not set the flag and just loads again.
    if (_request)
        _awaitingLifecycleReset = true;
    // The next load is asked for after the caller has had the answer.
    RunThen([&] { Complete(ending); }, [this] { LoadRewardedAd(); });
}

void Rewards::OnLoaded(const AdInfo& info)
{
    if (!IsOwn(info))
        return;
    _awaitingLifecycleReset = false;
    Log::Info("OnRewardedAdLoadedEvent");
}

void Rewards::OnDisplayed(const AdInfo& info)
{
    // Stricter than IsOwn: an event with an empty unit id does not mark the attempt as displayed.
    if (info.adUnitId == _key && _request && _request->attempt)
        _request->attempt->Displayed(info.networkName, info.adUnitId);
}

void Rewards::OnLoadFailed(const AdInfo& info, int errorCode)
{
    const bool isNoFill = errorCode == AdEvents::NoFillErrorCode;
    // The caller hears NoFill for any failed load; only the attempt's result tells a real lack of
    // ads from another error.
    if (IsOwn(info))
        CompleteAndReload({Reason::NoFill, isNoFill ? AdAttemptResult::NoFill : AdAttemptResult::Error});
}

void Rewards::OnDisplayFailed(const AdInfo& info)
{
    if (IsOwn(info))
        CompleteAndReload({Reason::Error, AdAttemptResult::Error});
}

void Rewards::OnHidden(const AdInfo& info)
{
    if (!IsOwn(info))
        return;
    // Read before the request is taken away. A reward event followed by the closing gives success
    // with Impression; a closing alone gives Cancel.
    const bool isEarned = _request && _request->isRewardEarned;
    Log::Info(isEarned ? "보상 지급 처리" : "광고 중단 -> 보상 없음");
    CompleteAndReload(isEarned ? Ending{std::nullopt, AdAttemptResult::Impression}
                               : Ending{Reason::Cancel, AdAttemptResult::Cancel});
}

void Rewards::OnRewardReceived(const AdInfo& info)
{
    // Only notes the reward. The success callback waits for the closing or the watchdog, so the
    // game is not answered while the ad is still open.
    if (IsOwn(info) && _request)
        _request->isRewardEarned = true;
}

void Rewards::OnRawForegroundChanged(bool isForeground)
{
    if (_request)
        _request->watchdog.OnRawForegroundChanged(isForeground);
}

void Rewards::TickWatchdog()
{
    // The watchdog advances only while a request is open. Ending the request removes it too, so it
    // cannot fire twice for one show.
    if (!_request || !_request->watchdog.Tick())
        return;
    Log::Error("[Rewards] 광고 종료 콜백 누락 — 포그라운드 복귀 후 타임아웃으로 마무리");
    // Without the closing it is unknown whether the player gave up, so an ad without its reward ends as an error.
    CompleteAndReload(_request->isRewardEarned ? Ending{std::nullopt, AdAttemptResult::Impression}
                                               : Ending{Reason::Error, AdAttemptResult::Error});
}
} // namespace Pourwell::Platform
