/*
 * Runs the daily reward popup from opening to claim and close. Set binds it to the runtime's
 * service and config, and each refresh redraws everything from a newly synced snapshot, once a
 * second and after each claim. An ad claim begins a request on the service, shows the ad, and
 * completes or cancels that request in the answer. The answer may come after the popup was
 * released or bound again, so paying the grant does not depend on the popup, while the flight and
 * redraw do.
 */
#include "events/daily/ui/daily_reward_popup.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "events/daily/daily_reward_runtime.h"
#include "events/daily/ui/daily_countdown.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "localization/loc.h"
#include "platform/ads/ads_manager.h"
#include "server/time/server_time.h"
#include "ui/kit/indicators.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_manager.h"

namespace Pourwell::Daily
{
namespace
{
using Platform::AdsManager;

int CurrentClearLevel()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

bool IsRecentAdViewer()
{
    return DailyRewardAutoOpenPolicy::IsRecentAdViewer(DailyRewardAdHistory::LastWatchedUnix(),
                                                       Server::ServerTime::NowUnix(),
                                                       DailyRewardAutoOpenPolicy::RecentAdDays());
}

/// Lets only the first of the ad's two answers count.
class AdAnswer
{
public:
    bool Take() { return !std::exchange(*_taken, true); }

private:
    // Shared, because the two callbacks each hold a copy of the answer: whichever runs first sets
    // the flag for both.
    std::shared_ptr<bool> _taken = std::make_shared<bool>(false);
};
} // namespace

bool DailyRewardPopup::TryAutoOpenForLobbyEntry()
{
    if (DailyLobbyAutoOpen::IsSkipped() || GameServices::UI().UIOpened())
        return false;
    const DailyRewardSnapshot snapshot = DailyRewardRuntime::Service().Sync(CurrentClearLevel());
    if (!snapshot.IsUnlocked)
        return false;
    // The session gets back whether the popup really opened, so a refused opening can be told from
    // a shown one.
    return DailyRewardRuntime::Session().TryAutoOpen(snapshot, IsRecentAdViewer(), [] {
        const Ref<DailyRewardPopup> popup = GameServices::UI().OpenPopup<DailyRewardPopup>();
        if (popup)
            popup->Set(TriggerAuto);
        return static_cast<bool>(popup);
    });
}

void DailyRewardPopup::PlayReward(const DailyRewardRow& row, const DailyRewardGrant& grant)
{
    // A grant with no gold is one of unlimited hearts: a single sprite flies to the heart counter.
    // With gold, the plan picks the number of sprites from the amount.
    const RewardFlyRequests requests =
        grant.Gold < 1
            ? RewardFlyRequests{{row.RewardIcon(), 1, FlyTarget::Heart()}}
            : RewardFlyRequests{{row.RewardIcon(), RewardFlyPlan::SpriteCountForGold(grant.Gold), FlyTarget::Gold()}};
    RewardFly::Play(row.RewardAnchor(), requests);
}

void DailyRewardPopup::Set(std::string_view trigger)
{
    _trigger = trigger.empty() ? std::string(TriggerIcon) : std::string(trigger);
    _closeSent = false;
    BindToRuntime();
    Track("view");
}

void DailyRewardPopup::BindToRuntime()
{
    Bind(DailyRewardRuntime::Service(), DailyRewardRuntime::Config(), CurrentClearLevel, nullptr);
    // Set after Bind, which clears it. The refresh inside Bind therefore skips the check for a
    // replaced service and cannot come back here.
    _runtimeBound = true;
}

void DailyRewardPopup::Bind(DailyRewardService& service, const DailyRewardConfig& config,
                            std::function<int()> clearLevel, ShowAd showAd)
{
    _runtimeBound = false;
    // Each binding has its own number. An ad answer keeps the number it started with, so one begun
    // under an earlier binding no longer touches what the popup shows.
    ++_binding;
    _service = &service;
    _config = &config;
    _clearLevel = std::move(clearLevel);
    _showAd = std::move(showAd);
    if (!std::exchange(_closeBound, true))
        _close->SetEvent(this, &DailyRewardPopup::Close);
    Refresh();
}

void DailyRewardPopup::OnRelease()
{
    // Makes the answers still on their way stale; the cleared service then turns refreshes and
    // claims into no-ops until the next Bind.
    ++_binding;
    _service = nullptr;
    _runtimeBound = false;
    UI_Popup::OnRelease();
}

void DailyRewardPopup::Refresh()
{
    if (!_service)
        return;
    // The runtime may have put another service in place since the binding. Binding again refreshes
    // by itself, hence the return.
    if (_runtimeBound && &DailyRewardRuntime::Service() != _service)
    {
        BindToRuntime();
        return;
    }
    const DailyRewardSnapshot snapshot = _service->Sync(_clearLevel());
    const bool busy = _service->IsBusy();

    _freeRow->Set(_config->FreeReward, snapshot.FreeClaimed, snapshot.CanClaimFree, false, busy,
                  [this] { ClaimFree(); });
    for (int index = 0; index < CountOf(_adRows); ++index)
    {
        // There may be fewer rewards than rows. With three rewards and one claimed, row 0 shows as
        // claimed, row 1 is ready if it is the next index, row 2 waits, and row 3 is hidden.
        const bool exists = index < CountOf(_config->AdRewards);
        _adRows[index]->SetActive(exists);
        if (exists)
            _adRows[index]->Set(_config->AdRewards[index], index < snapshot.AdClaimedCount,
                                index == snapshot.NextAdIndex, true, busy, [this, index] { ClaimAd(index); });
    }
    _close->SetInteractable(!busy);
    // Two claimed ads give 0.6927374; three give 1.0, and a fourth leaves it there, as the index
    // stops at 3.
    _gauge->SetValue(GaugeStops[std::min(3, snapshot.AdClaimedCount)]);
    _timer->SetText(Loc::Get(LocKey::Time_ResetsIn, FormatCountdownUntil(snapshot.NextResetUnix)));
}

void DailyRewardPopup::OnUpdate()
{
    if (!_service)
        return;
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < 1.0f)
        return;
    _elapsed = 0.0f;
    Refresh();
}

void DailyRewardPopup::ClaimFree()
{
    if (!_service)
        return;
    if (const std::optional<DailyRewardGrant> grant = _service->TryClaimFree(_clearLevel()))
    {
        Track("claim_free");
        PlayReward(*_freeRow, *grant);
    }
    Refresh();
}

void DailyRewardPopup::ClaimAd(int index)
{
    // Syncs again at the tap, since the row was drawn from an older snapshot: after a change of
    // day or another claim its index may no longer be the next.
    if (!_service || _service->Sync(_clearLevel()).NextAdIndex != index)
        return;
    const DailyRewardAdRequestPtr request = _service->TryBeginAd(_clearLevel());
    if (!request)
        return;
    const std::uint32_t binding = _binding;
    const bool runtimeBound = _runtimeBound;
    DailyRewardService* boundService = _service;
    // With the runtime's binding the service is looked up when the answer comes, as it may have
    // been replaced during the ad. A service given to Bind directly is kept by pointer, so it must
    // outlive the ad.
    const auto serviceForAnswer = [runtimeBound, boundService]() -> DailyRewardService& {
        return runtimeBound ? DailyRewardRuntime::Service() : *boundService;
    };

    const std::string policySource = AdsManager::GetRewardPolicySource(Platform::RewardAdKind::DailyReward);
    const auto attempt = std::make_shared<Platform::AdAttempt>(0, "rewarded", "daily_reward", 0, policySource);
    // Redraws before the ad shows, so that the rows and the close button follow the service's busy
    // state.
    Refresh();

    const Ref<DailyRewardPopup> self = *this;
    AdAnswer answer;
    const auto onRewarded = [=]() mutable {
        if (!answer.Take())
            return;
        if (runtimeBound)
            DailyRewardAdHistory::RecordWatched(Server::ServerTime::NowUnix());
        // Paid before any look at the popup: the player keeps the grant even when the popup is
        // gone. An empty result means that nothing was paid, so nothing is reported or flown.
        const std::optional<DailyRewardGrant> paid = serviceForAnswer().CompleteAd(request);
        if (paid)
        {
            attempt->RewardGranted();
            Guarded("[DailyRewardPopup] ad report failed", [&] {
                Analytics::AnalyticsEvents::RewardedAdCompleted(Analytics::RewardedAdPlacement::DailyReward, paid->Gold,
                                                                0, 0, 0, policySource);
            });
        }
        if (self)
        {
            // Slots are reported from 1, so row 0 sends 1; the default 0 stands for actions
            // without an ad.
            if (paid && self->_binding == binding)
                self->Track("claim_ad", index + 1);
            self->AfterAd(binding, paid, index);
        }
    };
    const auto onFailed = [=](Analytics::RewardedAdFailureReason) mutable {
        if (!answer.Take())
            return;
        serviceForAnswer().CancelAd(request);
        if (self)
            self->AfterAd(binding, std::nullopt, index);
    };
    if (_showAd)
        _showAd(onRewarded, onFailed);
    else
        AdsManager::ShowRewardThen(Platform::RewardAdKind::DailyReward, onRewarded, onFailed, attempt);
}

bool DailyRewardPopup::StillShows(std::uint32_t binding) const
{
    return IsAlive() && _binding == binding && IsActiveAndEnabled();
}

void DailyRewardPopup::AfterAd(std::uint32_t binding, const std::optional<DailyRewardGrant>& paid, int index)
{
    if (!StillShows(binding))
        return;
    if (paid && index < CountOf(_adRows))
        PlayReward(*_adRows[index], *paid);
    Refresh();
}

void DailyRewardPopup::Close()
{
    // Stays open while the service is busy, which covers the dim's tap as well, since that comes
    // through here.
    if (_service && _service->IsBusy())
        return;
    // Close may be called more than once for one showing; the flag, cleared in Set, lets the event
    // out once.
    if (_service && !std::exchange(_closeSent, true))
        Track("close");
    UI_Popup::Close();
}

void DailyRewardPopup::Track(std::string_view action, int adSlot) const
{
    // Without a known level above 0 the event is dropped rather than sent with a made-up level.
    const std::optional<int> level = Analytics::AnalyticsEventContext::TryGetCurrentLevel();
    if (level && *level > 0)
        Guarded("[DailyRewardPopup] analytics failed",
                [&] { Analytics::AnalyticsEvents::DailyRewardPopup(*level, _trigger, action, adSlot); });
}
} // namespace Pourwell::Daily
